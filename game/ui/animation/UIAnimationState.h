#pragma once
// One entry of a UIAnimationStateHandler: an element and the state to bring it to.
#include "engine/core/Reflection.h"
#include "game/ui/animation/UIShowHideAnimation.h"

enum class ShowHideState { Show = 0, Hide = 1 };
ENG_ENUM(ShowHideState, {"Show", 0}, {"Hide", 1})

struct UIAnimationState {
  eng::Ref<UIShowHideAnimation> showHideAnimation;
  ShowHideState showOrHide = ShowHideState::Show;

  void Fields(eng::FieldVisitor& v) {
    v("showHideAnimation", showHideAnimation);
    v("showOrHide", showOrHide);
  }
};
