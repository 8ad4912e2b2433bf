#pragma once
// Reacts to a refused click: completes the tweens running on the button's object, wobbles it
// (rotation out, back past the middle and home to `startRotate`, `shakeTime` each) when both shake
// values are above 0, pulses its scale (out and back, `scaleTime` each) when both scale values are
// above 0, and shows the translation of `term` as a toast when it is not empty.
#include <string>

#include "game/ui/buttons/ButtonComponent.h"

class ButtonDeniedReaction : public ButtonComponent {
  ENG_TYPE(ButtonDeniedReaction, ButtonComponent)

  float shakeAmount = 0;
  float shakeTime = 0;
  float scaleTime = 0;
  float scaleAmount = 0;
  std::string term;
  float startRotate = 0;

  void Fields(eng::FieldVisitor& v) {
    v("shakeAmount", shakeAmount);
    v("shakeTime", shakeTime);
    v("scaleTime", scaleTime);
    v("scaleAmount", scaleAmount);
    v("term", term);
    v("startRotate", startRotate);
  }

  void ClickDenied() override;
  // The translation of `term` in the current language; empty without a term, a translation or a
  // localization service.
  virtual std::string GetMessage();
};
