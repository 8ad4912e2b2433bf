/*
 * Makes the parent's PushForce cancel others while the powerup lives, remembering the flag it
 * found.
 */
#include "game/world/PowerupCantBePushed.h"

#include "engine/core/GameObject.h"
#include "game/fighters/PushForce.h"

void PowerupCantBePushed::OnStart() {
  PowerupEffect::OnStart();
  _pushForce.Reset(gameObject().GetComponentInParent<PushForce>());
  PushForce* force = _pushForce.Get();
  if (!force) return;
  _foundCancels = force->cancelsOthers;
  force->cancelsOthers = true;
  _applied = true;
}

void PowerupCantBePushed::OnDestroy() {
  PowerupEffect::OnDestroy();
  PushForce* force = _pushForce.Get();
  // Restores only while the flag is still set, so a false written by other code meanwhile stays.
  if (_applied && force && force->cancelsOthers) force->cancelsOthers = _foundCancels;
  _applied = false;
}
