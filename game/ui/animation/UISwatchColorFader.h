#pragma once
// Sets or fades the element's UI graphic to a swatch colour and remembers the swatch. Fades are
// blendable: each adds its own change to the graphic's colour, so fades running together on one
// graphic sum up instead of overriding each other (each fade's change is the swatch colour minus
// the colour when the fade was asked for).
#include "game/ui/animation/ColorSwatch.h"
#include "game/ui/animation/UIAnimation.h"

class UISwatchColorFader : public UIAnimation {
  ENG_TYPE(UISwatchColorFader, UIAnimation)

  void Fields(eng::FieldVisitor& v) { v("_currentSwatch", _currentSwatch); }
  // Key frames of a clip on the same object call ApplySwatch and FadeToSwatch (with the element's
  // own timing) with the swatch as their argument.
  static void Methods(eng::MethodTable<UISwatchColorFader>& m) {
    m.Add("ApplySwatch", &UISwatchColorFader::ApplySwatch);
    m.Add("FadeToSwatch", &UISwatchColorFader::FadeFromKeyFrame);
  }

  void ApplySwatch(ColorSwatch* swatch);
  // Over one read of the timing's time, after its delay, with the element's easing. Timing:
  // customTimingData when given, else the element's (with the settings' fallback).
  eng::Tween FadeToSwatch(ColorSwatch* swatch, AnimationTimingData* customTimingData = nullptr);
  ColorSwatch* CurrentSwatch() const { return _currentSwatch; }

 private:
  void FadeFromKeyFrame(ColorSwatch* swatch) { FadeToSwatch(swatch); }
  ColorSwatch* _currentSwatch = nullptr;
};
