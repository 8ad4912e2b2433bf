#pragma once
// Lets an object that is not a fighter take pushes: every push on it breaks off one loose piece (in
// the subclasses that have pieces) and is announced through ForceReceived.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

class PushForceReceiver : public eng::Component {
  ENG_TYPE(PushForceReceiver, eng::Component)

  // (angle, the pushed side's recorded velocity, force, forceRatio, the pusher's object)
  eng::Event<float, eng::Vec2, float, float, eng::GameObject*> ForceReceived;

  // BreakOffEffect(angle), then ForceReceived with the same arguments.
  virtual void ApplyForce(float angle, eng::Vec2 velocity, float force, float forceRatio,
                          eng::GameObject* other);
  // Breaks one loose piece off; the base has no pieces of its own.
  virtual void BreakOffEffect(float angle) { (void)angle; }
};

// A loose piece that flies off on every push its receiver gets: a force of 700 in the push's
// direction plus 500 upwards, and a random torque in -200..200.
class PushForcePiece : public eng::Component {
  ENG_TYPE(PushForcePiece, eng::Component)

  eng::Ref<PushForceReceiver> _pushForceReceiver;
  void Fields(eng::FieldVisitor& v) { v("_pushForceReceiver", _pushForceReceiver); }

  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnForceReceived(float angle, eng::Vec2 velocity, float force, float forceRatio,
                       eng::GameObject* other);
};
