#pragma once
// A loose piece that flies off on every push its receiver gets: a force of 700 in the push's
// direction plus 500 upwards, and a random torque in -200..200.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighters/PushForceReceiver.h"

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
