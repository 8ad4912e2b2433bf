#pragma once
// The sound switch: state 0 is muted, state 1 sound on; it starts on the sound manager's choice
// (set `_saveActiveIndex` on the switch so enabling keeps it).
#include "game/ui/buttons/settings/ButtonSwitch.h"

class ButtonMute : public ButtonSwitch {
  ENG_TYPE(ButtonMute, ButtonSwitch)

  int GetStartState() override;
  void OnStateChanged(int stateIndex) override;
};
