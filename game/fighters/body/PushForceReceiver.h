#pragma once
// Lets an object take pushes (a fighter's push force hands its pushes on to it too): every push
// breaks off one of its listed pieces, chosen at random, and is announced through ForceReceived.
// A piece broken off leaves the list; when the fighter is resurrected its pieces grow back, and so
// the list is whole again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/fighters/eating/EatEffectBreakOff.h"
#include "game/fighters/effects/IResetableEffect.h"

namespace eng {
class GameObject;
class Rigidbody2D;
}  // namespace eng

class PushForceReceiver : public eng::Component, public IResetableEffect {
  ENG_TYPE(PushForceReceiver, eng::Component)

  static constexpr int BREAK_OFF_DAMAGE = 1000;
  static constexpr float THROW_FORCE = 700;
  static constexpr float THROW_LIFT = 500;
  static constexpr float THROW_TORQUE = 200;

  // (angle, the pushed side's recorded velocity, force, forceRatio, the pusher's object)
  eng::Event<float, eng::Vec2, float, float, eng::GameObject*> ForceReceived;
  // The pieces that pushes break off, one per push; may be empty.
  std::vector<eng::Ref<EatEffectBreakOff>> _targets;

  void Fields(eng::FieldVisitor& v) { v("_targets", _targets); }
  void OnCreate() override;
  // The listed pieces as authored (the resurrection re-attaches them).
  void Revert() override;

  // BreakOffEffect(angle), then ForceReceived with the same arguments.
  virtual void ApplyForce(float angle, eng::Vec2 velocity, float force, float forceRatio,
                          eng::GameObject* other);
  // One piece of _targets, drawn uniformly: 1000 damage, thrown along the push, off the list.
  virtual void BreakOffEffect(float angle);

  // A loose piece flying off a push: GetForceFromAngle(angle, 700) + (0, 500) and a torque drawn
  // from -200..200.
  static void Throw(eng::Rigidbody2D& body, float angle);

 private:
  std::vector<eng::Ref<EatEffectBreakOff>> _authoredTargets;
};

// A loose piece that flies off on every push its receiver gets (PushForceReceiver::Throw).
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
