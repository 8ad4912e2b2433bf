#pragma once
// The control-scheme switch of the settings: one state per scheme of `_settings.mainControls`, in
// the collection's order; it starts on the stored choice and stores every change (set
// `_saveActiveIndex` on the switch so enabling keeps the start state).
#include "game/ui/buttons/settings/ButtonSwitch.h"

class GameSettings;

class ButtonControls : public ButtonSwitch {
  ENG_TYPE(ButtonControls, ButtonSwitch)

  GameSettings* _settings = nullptr;

  void Fields(eng::FieldVisitor& v);

  int GetStartState() override;
  void OnStateChanged(int stateIndex) override;
};
