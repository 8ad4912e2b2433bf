#pragma once
// Fades the alpha of the element's graphic (red, green and blue kept): to maxAlpha on show, minAlpha
// on hide. With fadeChildren it fades every graphic on this object and below it instead, inactive
// ones included, each with its own tween (and its own draw of a random length).
#include "game/ui/animation/UIAnimationComponent.h"

namespace eng {
class Graphic;
}

class UIFadeAnimation : public UIAnimationComponent {
  ENG_TYPE(UIFadeAnimation, UIAnimationComponent)

  float minAlpha = 0;
  float maxAlpha = 1;
  bool fadeChildren = false;

  void Fields(eng::FieldVisitor& v) {
    v("minAlpha", minAlpha);
    v("maxAlpha", maxAlpha);
    v("fadeChildren", fadeChildren);
  }

  void PlayShowAnimation(const AnimationInfo& animationInfo) override { Play(animationInfo, maxAlpha); }
  void PlayHideAnimation(const AnimationInfo& animationInfo) override { Play(animationInfo, minAlpha); }

 private:
  void Play(const AnimationInfo& info, float alpha);
  void Fade(const AnimationInfo& info, eng::Graphic& graphic, float alpha);
};
