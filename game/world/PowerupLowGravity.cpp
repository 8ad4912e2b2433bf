/*
 * Lowers the gravity scale of the player's body while the powerup lives; without a player or body
 * it changes nothing.
 */
#include "game/world/PowerupLowGravity.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/Player.h"

void PowerupLowGravity::OnStart() {
  PowerupEffect::OnStart();
  Player* p = player.Get();
  _targetRigidbody.Reset(p ? p->gameObject().GetComponent<eng::Rigidbody2D>() : nullptr);
  eng::Rigidbody2D* body = _targetRigidbody.Get();
  if (!body) return;
  _foundGravity = body->gravityScale();
  body->SetGravityScale(LOW_GRAVITY_SCALE);
  _applied = true;
}

void PowerupLowGravity::OnDestroy() {
  PowerupEffect::OnDestroy();
  eng::Rigidbody2D* body = _targetRigidbody.Get();
  // A scale that no longer equals the constant was changed by other code meanwhile and is left
  // alone.
  if (_applied && body && body->gravityScale() == LOW_GRAVITY_SCALE) body->SetGravityScale(_foundGravity);
  _applied = false;
}
