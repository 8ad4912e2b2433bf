#pragma once
// Grants the effect of every power-up pickup its collector touches, one effect at a time: a new
// effect replaces the running one at once (the old one is destroyed first and undoes its change).
// The effect is made a child of this object at local (0, 0) and applies its change when it starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighters/player/Player.h"
#include "game/world/pickups/Collector.h"
#include "game/world/pickups/PowerupEffect.h"

class Collectable;

class PowerupInstantiator : public eng::Component {
  ENG_TYPE(PowerupInstantiator, eng::Component)

  eng::Ref<Collector> _collector;
  eng::Ref<Player> _player;
  eng::Ref<PowerupEffect> _currentPowerup;

  void Fields(eng::FieldVisitor& v) {
    v("_collector", _collector);
    v("_player", _player);
  }

  void OnStart() override;
  void OnDestroy() override;

  // Ignores pickups that are not power-ups, and power-ups without an effect template (logged).
  void OnItemCollected(Collectable* collectable);

 private:
  eng::Ref<Collector> _subscribed;
};
