/*
 * Adds flight on top of the base sensing: StartFlying stores a height to hold, flap events push up
 * while the body is below it, and updates correct the tilt. _isFlying gates flaps and levelling,
 * but not the charge.
 */
#include "game/fighters/enemies/AIFly.h"

#include <algorithm>

#include "game/framework/utils/MathUtils.h"

void AIFly::Charge() {
  const eng::Rigidbody2D* body = thisRigidbody.Get();
  const eng::Rigidbody2D* target = targetRigidbody.Get();
  if (!body || !target) return;
  const float angle = MathUtils::GetAngleToTargetInDegrees(
      body->position(), target->position() + eng::Vec2{0, AIM_ABOVE}, false);
  AddOwnForce(MathUtils::GetForceFromAngle(angle, CHARGE));
}

void AIFly::StartFlying() {
  _isFlying = true;
  const eng::Rigidbody2D* body = thisRigidbody.Get();
  // A takeoff at y 2 sets the height to 8. Calling this again in the air measures anew from the
  // current position.
  _startFlyPos = (body ? body->position() : transform().position2()) + eng::Vec2{0, FLY_HEIGHT};
}

float AIFly::GetDeltaYToStartFlyPos() const {
  const eng::Rigidbody2D* body = thisRigidbody.Get();
  return _startFlyPos.y - (body ? body->position().y : transform().position2().y);
}

void AIFly::FlapWings() {
  if (!_isFlying) return;
  if (FlySound* sound = flySound.Get()) sound->PlayWingFlap();
  if (GetDeltaYToStartFlyPos() > 0) AddOwnForce({0, FLAP});
}

float AIFly::LevelTorque(float tilt, float angularVelocity) const {
  // With force 1, a tilt of 30 gives -30, while 150 gives -150 and is cut to -100.
  const float t = std::clamp(-tilt * force, -maxCorrectionForce, maxCorrectionForce);
  // The speed limit holds only in the torque's own direction: at angular velocity 120 a positive
  // torque is dropped, but a negative one, which brakes the spin, passes.
  if (t > 0 && angularVelocity < maxVelocity) return t;
  if (t < 0 && angularVelocity > -maxVelocity) return t;
  return 0;
}

void AIFly::KeepLevel() {
  eng::Rigidbody2D* body = thisRigidbody.Get();
  if (!body) return;
  // DeltaAngle wraps the rotation, so 350 degrees counts as a tilt of -10 and the fly turns back
  // the short way.
  const float t = LevelTorque(eng::mathf::DeltaAngle(0, body->rotation()), body->angularVelocity());
  if (t != 0) body->AddTorque(t);
}

void AIFly::UpdateWhileAlive() {
  AITemplate::UpdateWhileAlive();
  if (isWithinReach && isWithinTerritory && _isFlying) KeepLevel();
}
