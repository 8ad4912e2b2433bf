#pragma once
// Runs its designer-wired actions on touch-down, whatever the button's votes say; a click does
// nothing.
#include "game/ui/buttons/MethodCalls.h"
#include "game/ui/buttons/UIButton.h"

class ButtonOnFingerDownMethodCaller : public UIButton {
  ENG_TYPE(ButtonOnFingerDownMethodCaller, UIButton)

  MethodCalls onDown;

  void Fields(eng::FieldVisitor& v) {
    v("onDown", onDown);
  }

  void ClickAction() override {}
  // Raises OnPressed, then runs onDown.
  void Pressed() override;
};
