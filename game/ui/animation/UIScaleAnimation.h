#pragma once
// Scales this object uniformly: to `scale` on show, `hideScale` on hide, instant or not. Before a
// tweened play it kills every running tween of this object's transform, without completing them
// (other components' tweens on that transform included).
#include "game/ui/animation/UIAnimationComponent.h"

class UIScaleAnimation : public UIAnimationComponent {
  ENG_TYPE(UIScaleAnimation, UIAnimationComponent)

  float scale = 1;
  float hideScale = 0;

  void Fields(eng::FieldVisitor& v) {
    v("scale", scale);
    v("hideScale", hideScale);
  }

  void PlayShowAnimation(const AnimationInfo& animationInfo) override { Play(animationInfo, scale); }
  void PlayHideAnimation(const AnimationInfo& animationInfo) override { Play(animationInfo, hideScale); }

 private:
  void Play(const AnimationInfo& info, float end);
};
