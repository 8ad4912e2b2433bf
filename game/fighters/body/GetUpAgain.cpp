/*
 * OnCreate fixes the length of the ground ray, and each physics step applies whatever
 * RightingTorque returns. RightingTorque only reads state, so it can be queried without moving the
 * body.
 */
#include "game/fighters/body/GetUpAgain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

void GetUpAgain::Fields(eng::FieldVisitor& v) {
  v("_rigidbody", _rigidbody);
  v("_ground", _ground);
  v("_groundCheckPosition", _groundCheckPosition);
  v("getUpAgainVelTreshold", getUpAgainVelTreshold);
  v("maxCorrectionForce", maxCorrectionForce);
  v("maxVelocity", maxVelocity);
  v("force", force);
  v("checkOffset", checkOffset);
  v("mustBeGrounded", mustBeGrounded);
}

void GetUpAgain::OnCreate() {
  // With both references set, the measured height replaces the checkOffset field; otherwise the
  // field's own value stays the ray length.
  if (_groundCheckPosition && _rigidbody)
    checkOffset = std::fabs(_rigidbody->position().y - _groundCheckPosition->transform().position2().y);
}

float GetUpAgain::RightingTorque() const {
  const eng::Rigidbody2D* body = _rigidbody.Get();
  if (!body) return 0;
  if (mustBeGrounded && !eng::Physics2D::Raycast(body->position(), {0, -1}, checkOffset, _ground)) return 0;
  if (std::fabs(body->velocity().x) > getUpAgainVelTreshold) return 0;
  // The signed shortest turn from upright: a body at 350 degrees reads as -10 and gets a torque of
  // +10 x force.
  const float a = eng::mathf::DeltaAngle(0, body->rotation());
  const float torque = std::clamp(-a * force, -maxCorrectionForce, maxCorrectionForce);
  // The spin limit counts only in the torque's own direction, so a body spinning fast the wrong
  // way is still braked.
  if (torque > 0 && body->angularVelocity() < maxVelocity) return torque;
  if (torque < 0 && body->angularVelocity() > -maxVelocity) return torque;
  return 0;
}

void GetUpAgain::OnPhysicsStep() {
  const float torque = RightingTorque();
  if (torque != 0) _rigidbody->AddTorque(torque);
}
