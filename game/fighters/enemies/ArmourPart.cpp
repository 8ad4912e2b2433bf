/*
 * Switches an armour piece between riding on the boss and flying loose, with DetachablePart
 * keeping the attached state and the starting place.
 */
#include "game/fighters/enemies/ArmourPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/framework/utils/MathUtils.h"

void ArmourPart::OnStart() {
  if (!body) body.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
  _piece.Remember(transform(), body.Get());
}

void ArmourPart::BreakOff(float angle, float forceRatio) {
  if (!_piece.attached()) return;
  if (eng::Animation* a = targetAnimation.Get()) a->Play();
  // Loosening comes before the force, because a static body would not respond to it.
  _piece.Loosen(transform(), body.Get(), "ArmourPart");
  if (eng::Rigidbody2D* b = body.Get()) {
    b->AddForce(MathUtils::GetForceFromAngle(angle, forceRatio * BREAK_FORCE) + eng::Vec2{0, BREAK_LIFT});
    b->AddTorque(eng::Random::Range(-BREAK_TORQUE, BREAK_TORQUE));
  }
}

void ArmourPart::Attach() {
  _piece.Restore(transform(), body.Get());
}
