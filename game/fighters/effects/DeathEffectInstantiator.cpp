/*
 * Collects the listeners once at creation, subscribes to the creature at start and passes each
 * death on to them. Components added after creation are therefore not told.
 */
#include "game/fighters/effects/DeathEffectInstantiator.h"

#include "engine/core/GameObject.h"
#include "game/fighters/body/Creature.h"

void DeathEffectInstantiator::OnCreate() {
  _items.Collect(gameObject(), true);
}

void DeathEffectInstantiator::OnStart() {
  if (!_creature) _creature.Reset(gameObject().GetComponentInParent<Creature>(true));
  if (Creature* c = _creature.Get()) {
    c->OnDead.Add(this, &DeathEffectInstantiator::OnDead);
    // `_creature` is public and may change later, so OnDestroy unsubscribes from the one recorded
    // here.
    _subscribed.Reset(c);
  }
}

void DeathEffectInstantiator::OnDestroy() {
  if (Creature* c = _subscribed.Get()) c->OnDead.Remove(this, &DeathEffectInstantiator::OnDead);
  _subscribed.Reset();
}

void DeathEffectInstantiator::OnDead(Creature* creature, eng::Vec2 pos) {
  _items.ForEach([&](IDeath& d) { d.Died(creature, pos); });
}
