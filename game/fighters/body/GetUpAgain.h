#pragma once
// Rights a tipped-over body at every physics step with a torque that grows with its tilt, while it
// is grounded (when required) and not sliding fast. Not pause-aware: a paused body does not move.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace eng {
class GameObject;
class Rigidbody2D;
}  // namespace eng

class GetUpAgain : public eng::Component {
  ENG_TYPE(GetUpAgain, eng::Component)

  eng::Ref<eng::Rigidbody2D> _rigidbody;
  eng::LayerMask _ground;
  eng::Ref<eng::GameObject> _groundCheckPosition;
  float getUpAgainVelTreshold = 15;
  float maxCorrectionForce = 100;
  float maxVelocity = 100;
  float force = 1;
  float checkOffset = 2;
  bool mustBeGrounded = true;

  void Fields(eng::FieldVisitor& v);
  void OnCreate() override;
  void OnPhysicsStep() override;
  // The torque the righting step would apply now; 0 when none applies.
  float RightingTorque() const;
};
