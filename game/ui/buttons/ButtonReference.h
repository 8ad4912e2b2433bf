#pragma once
// Forwards a permitted click to another button (whose own gates and events apply); with
// `disableWhenClicked` it then deactivates its own object, also when the other button refused.
#include "game/ui/buttons/UIButton.h"

class ButtonReference : public UIButton {
  ENG_TYPE(ButtonReference, UIButton)

  eng::Ref<UIButton> otherButton;
  bool disableWhenClicked = false;

  void Fields(eng::FieldVisitor& v) {
    v("otherButton", otherButton);
    v("disableWhenClicked", disableWhenClicked);
  }

  void ClickAction() override;
};
