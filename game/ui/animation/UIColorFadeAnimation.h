#pragma once
// Fades the colour of the element's graphic: to showSwatch's colour on show, hideSwatch's on hide.
// A missing swatch or graphic plays nothing.
#include "game/ui/animation/ColorSwatch.h"
#include "game/ui/animation/UIAnimationComponent.h"

class UIColorFadeAnimation : public UIAnimationComponent {
  ENG_TYPE(UIColorFadeAnimation, UIAnimationComponent)

  ColorSwatch* showSwatch = nullptr;
  ColorSwatch* hideSwatch = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("showSwatch", showSwatch);
    v("hideSwatch", hideSwatch);
  }

  void PlayShowAnimation(const AnimationInfo& animationInfo) override { Play(animationInfo, showSwatch); }
  void PlayHideAnimation(const AnimationInfo& animationInfo) override { Play(animationInfo, hideSwatch); }

 private:
  void Play(const AnimationInfo& info, const ColorSwatch* swatch);
};
