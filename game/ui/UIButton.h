#pragma once
// The button that pointer input drives: a click calls Click(), a press Pressed(), a release
// Released(). Which release counts as a click is the pointer layer's rule.
#include "game/ui/ButtonBase.h"

class UIButton : public ButtonBase {
  ENG_TYPE(UIButton, ButtonBase)

  virtual void OnPointerClick() { Click(); }
  virtual void OnPointerDown() { Pressed(); }
  virtual void OnPointerUp() { Released(); }
};
