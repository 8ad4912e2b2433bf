/*
 * Aims a push at the target's body or at the start position and leaves the force itself to
 * ApplyMoveForce.
 */
#include "game/fighters/enemies/AIChaser.h"

#include "game/framework/utils/MathUtils.h"

void AIChaser::Methods(eng::MethodTable<AIChaser>& m) {
  m.Add("Charge", &AIChaser::Charge);
  m.Add("ReturnHome", &AIChaser::ReturnHome);
}

void AIChaser::Charge(float power) {
  const eng::Rigidbody2D* target = targetRigidbody.Get();
  // A body that is switched off keeps its last position, so without this test the enemy would go
  // on chasing that spot.
  if (!target || !target->simulated() || !target->isActiveAndEnabled()) return;
  const eng::Vec2 from = thisRigidbody ? thisRigidbody->position() : transform().position2();
  ApplyMoveForce(MathUtils::GetAngleToTargetInDegrees(from, target->position(), false), power);
}

void AIChaser::ReturnHome(float power) {
  const eng::Vec2 from = thisRigidbody ? thisRigidbody->position() : transform().position2();
  // At distance 0 there is no direction to aim along. Any other distance counts, and it doesn't
  // scale the power.
  if (eng::Vec2::Distance(from, startPosition) <= 0) return;
  ApplyMoveForce(MathUtils::GetAngleToTargetInDegrees(from, startPosition, false), power);
}
