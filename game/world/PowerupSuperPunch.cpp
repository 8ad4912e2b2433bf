/*
 * Raises the parent's PushForce multiplier while the powerup lives and keeps the found value for
 * the end.
 */
#include "game/world/PowerupSuperPunch.h"

#include "engine/core/GameObject.h"
#include "game/fighters/PushForce.h"

void PowerupSuperPunch::OnStart() {
  PowerupEffect::OnStart();
  _pushForce.Reset(gameObject().GetComponentInParent<PushForce>());
  PushForce* force = _pushForce.Get();
  if (!force) return;
  _foundMultiplier = force->multiplier;
  // Replaces the multiplier rather than scaling it, so the earlier value has no influence
  // meanwhile.
  force->multiplier = SUPER_MULTIPLIER;
  _applied = true;
}

void PowerupSuperPunch::OnDestroy() {
  PowerupEffect::OnDestroy();
  PushForce* force = _pushForce.Get();
  if (_applied && force && force->multiplier == SUPER_MULTIPLIER) force->multiplier = _foundMultiplier;
  _applied = false;
}
