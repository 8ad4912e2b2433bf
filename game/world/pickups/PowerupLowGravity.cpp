/*
 * Lowers the gravity scale of the player's rigid body and hands the old value to FoundValue for
 * the way back.
 */
#include "game/world/pickups/PowerupLowGravity.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/player/Player.h"

void PowerupLowGravity::OnStart() {
  PowerupEffect::OnStart();
  Player* p = player.Get();
  _targetRigidbody.Reset(p ? p->gameObject().GetComponent<eng::Rigidbody2D>() : nullptr);
  eng::Rigidbody2D* body = _targetRigidbody.Get();
  if (!body) return;
  body->SetGravityScale(_gravity.Apply(body->gravityScale(), LOW_GRAVITY_SCALE));
}

void PowerupLowGravity::OnDestroy() {
  PowerupEffect::OnDestroy();
  eng::Rigidbody2D* body = _targetRigidbody.Get();
  // A scale of 1 becomes 0.5 and returns to 1; if it reads -1 by now, it stays -1.
  if (body && _gravity.IsApplied()) body->SetGravityScale(_gravity.Restore(body->gravityScale()));
}
