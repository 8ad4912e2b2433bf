/*
 * Switches on cancelsOthers for the effect's lifetime, using FoundValue to remember the earlier
 * setting.
 */
#include "game/world/pickups/PowerupCantBePushed.h"

#include "engine/core/GameObject.h"
#include "game/fighters/body/PushForce.h"

void PowerupCantBePushed::OnStart() {
  PowerupEffect::OnStart();
  _pushForce.Reset(gameObject().GetComponentInParent<PushForce>());
  // If the flag was already true, the found value is true as well, so the later restore leaves it
  // set.
  if (PushForce* force = _pushForce.Get()) force->cancelsOthers = _cancels.Apply(force->cancelsOthers, true);
}

void PowerupCantBePushed::OnDestroy() {
  PowerupEffect::OnDestroy();
  PushForce* force = _pushForce.Get();
  if (force && _cancels.IsApplied()) force->cancelsOthers = _cancels.Restore(force->cancelsOthers);
}
