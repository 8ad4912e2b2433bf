/*
 * Connects the subclass hooks to the creature's death event from start until destruction.
 */
#include "game/fighters/effects/CreatureDeathEffect.h"

#include "engine/core/GameObject.h"
#include "game/fighters/body/Creature.h"

void CreatureDeathEffect::OnStart() {
  if (!creature) creature.Reset(gameObject().GetComponentInParent<Creature>(true));
  if (Creature* c = creature.Get()) {
    c->OnDead.Add(this, &CreatureDeathEffect::Dead);
    // Records the creature actually subscribed to, because the public `creature` may point
    // elsewhere by OnDestroy.
    _subscribed.Reset(c);
  }
}

void CreatureDeathEffect::OnDestroy() {
  if (Creature* c = _subscribed.Get()) c->OnDead.Remove(this, &CreatureDeathEffect::Dead);
  _subscribed.Reset();
}
