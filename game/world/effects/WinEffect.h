#pragma once
// The celebration that follows a winner: when created it plays the first state of its animation;
// after every frame it moves itself to `target`'s position (it stays where it is once the target
// is gone).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animation;
class GameObject;
}  // namespace eng
class StarEffect;

class WinEffect : public eng::Component {
  ENG_TYPE(WinEffect, eng::Component)

  eng::Ref<eng::Animation> _animation;
  eng::Ref<StarEffect> starEffect;
  eng::Ref<eng::GameObject> target;

  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  void OnAfterFrame() override;
};
