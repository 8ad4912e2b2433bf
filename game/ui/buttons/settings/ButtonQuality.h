#pragma once
// The quality switch: one state per quality level, lowest first; it starts on the quality manager's
// level and applies each change to it.
#include "game/ui/buttons/settings/ButtonSwitch.h"

class ButtonQuality : public ButtonSwitch {
  ENG_TYPE(ButtonQuality, ButtonSwitch)

  int GetStartState() override;
  void OnStateChanged(int stateIndex) override;
};
