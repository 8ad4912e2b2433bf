#pragma once
// Chooses the page the tabbed menu (ButtonSwitchMenu) opens on: a click sets the shared start index
// to `index`, which the next menu switch to be enabled consumes; when the scene already has a menu
// switch, it shows that page at once as well.
#include "game/ui/buttons/UIButton.h"

class ButtonSetMainMenuStartState : public UIButton {
  ENG_TYPE(ButtonSetMainMenuStartState, UIButton)

  int index = 0;

  void Fields(eng::FieldVisitor& v) { v("index", index); }
  void ClickAction() override;
};
