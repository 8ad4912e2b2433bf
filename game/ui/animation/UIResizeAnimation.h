#pragma once
// Resizes the element's rectangle (its size delta): to showSize on show, hideSize on hide. Before a
// tweened play it kills every running tween of this object's transform, without completing them
// (other components' tweens on that transform included).
#include "game/ui/animation/UIAnimationComponent.h"

class UIResizeAnimation : public UIAnimationComponent {
  ENG_TYPE(UIResizeAnimation, UIAnimationComponent)

  eng::Vec2 hideSize;
  eng::Vec2 showSize;

  void Fields(eng::FieldVisitor& v) {
    v("hideSize", hideSize);
    v("showSize", showSize);
  }

  void PlayShowAnimation(const AnimationInfo& animationInfo) override { Play(animationInfo, showSize); }
  void PlayHideAnimation(const AnimationInfo& animationInfo) override { Play(animationInfo, hideSize); }

 private:
  void Play(const AnimationInfo& info, eng::Vec2 size);
};
