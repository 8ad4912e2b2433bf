#pragma once
// A switch used with toggle states (ButtonSwitchStateToggle); it adds nothing to the switch.
#include "game/ui/buttons/settings/ButtonSwitch.h"

class ButtonSwitchToggle : public ButtonSwitch {
  ENG_TYPE(ButtonSwitchToggle, ButtonSwitch)
};
