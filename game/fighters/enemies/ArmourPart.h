#pragma once
// One piece of a boss's armour. While attached its body is static and not simulated, so it rides
// along with the boss's tree; BreakOff plays its animation and throws it free at the scene root
// (dynamic, on the layer "FloatingInWater"); Attach puts it back where it started.
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/body/DetachablePart.h"

class ArmourPart : public eng::Component {
  ENG_TYPE(ArmourPart, eng::Component)

  static constexpr const char* LOOSE_LAYER = DetachablePart::LOOSE_LAYER;
  static constexpr float BREAK_FORCE = 700;
  static constexpr float BREAK_LIFT = 500;
  static constexpr float BREAK_TORQUE = 200;

  eng::Ref<eng::Animation> targetAnimation;  // its default clip plays on breaking off; may be empty
  eng::Ref<eng::Rigidbody2D> body;           // empty: the body on this object

  void Fields(eng::FieldVisitor& v) {
    v("targetAnimation", targetAnimation);
    v("body", body);
  }

  // Remembers parent, local place and layer; holds the body still.
  void OnStart() override;
  // Only while attached: force GetForceFromAngle(angle, forceRatio x 700) + (0, 500) and a torque
  // drawn from -200..200.
  void BreakOff(float angle, float forceRatio);
  // Only while detached.
  void Attach();
  bool IsAttached() const { return _piece.attached(); }

 private:
  DetachablePart _piece;
};
