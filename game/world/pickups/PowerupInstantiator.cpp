/*
 * Connects a collector's pickup event to the creation of effects. OnStart subscribes,
 * OnItemCollected swaps the current effect for a new copy of the template, and OnDestroy
 * unsubscribes.
 */
#include "game/world/pickups/PowerupInstantiator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/fighters/player/Player.h"
#include "game/world/pickups/Collector.h"
#include "game/world/pickups/PowerupCollectable.h"
#include "game/world/pickups/PowerupEffect.h"

void PowerupInstantiator::OnStart() {
  if (Collector* collector = _collector.Get()) {
    collector->ItemCollected.Add(this, &PowerupInstantiator::OnItemCollected);
    // Remembers the collector that was really subscribed to, so OnDestroy removes the handler from
    // that one even if _collector is reassigned later.
    _subscribed = _collector;
  }
}

void PowerupInstantiator::OnDestroy() {
  if (Collector* collector = _subscribed.Get())
    collector->ItemCollected.Remove(this, &PowerupInstantiator::OnItemCollected);
  _subscribed.Reset();
}

void PowerupInstantiator::OnItemCollected(Collectable* collectable) {
  auto* pickup = dynamic_cast<PowerupCollectable*>(collectable);
  if (!pickup) return;
  if (!pickup->effect) {
    eng::Debug::LogError("PowerupCollectable '" + pickup->gameObject().name +
                         "' has no effect template: set its effect");
    return;
  }
  // Comes after the template check, so a pickup without an effect leaves the running one in place.
  if (PowerupEffect* running = _currentPowerup.Get()) eng::Destroy(&running->gameObject());
  _currentPowerup.Reset();
  eng::GameObject* made = eng::Instantiate(pickup->effect->gameObject(), &transform(), false);
  if (!made) return;
  PowerupEffect* effect = made->GetComponent<PowerupEffect>();
  if (!effect) return;
  // Must be set before the effect starts, because PowerupLowGravity::OnStart finds its body
  // through player.
  effect->player = _player;
  _currentPowerup.Reset(effect);
  made->transform().SetLocalPosition(eng::Vec3{0, 0, 0});
}
