#pragma once
// A state connection that shows and hides a UI element through its show/hide animation.
#include "game/framework/StateControllerConnection.h"
#include "game/ui/animation/UIShowHideAnimation.h"

class StateControllerForUIAnimation : public StateControllerConnection {
  ENG_TYPE(StateControllerForUIAnimation, StateControllerConnection)

  eng::Ref<UIShowHideAnimation> _animation;
  void Fields(eng::FieldVisitor& v) { v("_animation", _animation); }

  // Tweened (not instant), without an added delay; nothing when no animation is set.
  void Show() override {
    if (_animation) _animation->Show(false, 0);
  }
  void Hide() override {
    if (_animation) _animation->Hide(false, 0);
  }
};
