/*
 * Raises the PushForce multiplier for the effect's lifetime through FoundValue.
 */
#include "game/world/pickups/PowerupSuperPunch.h"

#include "engine/core/GameObject.h"
#include "game/fighters/body/PushForce.h"

void PowerupSuperPunch::OnStart() {
  PowerupEffect::OnStart();
  _pushForce.Reset(gameObject().GetComponentInParent<PushForce>());
  if (PushForce* force = _pushForce.Get())
    force->multiplier = _multiplier.Apply(force->multiplier, SUPER_MULTIPLIER);
}

void PowerupSuperPunch::OnDestroy() {
  PowerupEffect::OnDestroy();
  PushForce* force = _pushForce.Get();
  // A multiplier of 1 became 2 and returns to 1; had something set it to 3 meanwhile, 3 would
  // stay.
  if (force && _multiplier.IsApplied()) force->multiplier = _multiplier.Restore(force->multiplier);
}
