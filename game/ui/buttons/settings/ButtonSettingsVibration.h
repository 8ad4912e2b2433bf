#pragma once
// The haptics switch: state 0 off (muted), 1 on; it starts on the vibration manager's choice. A
// change sends "button:settings:vibration" with 0 or 1; showing the switch (each enabling) applies the
// start state without sending anything, so the event counts the player's changes only.
#include "game/online/ITrack.h"
#include "game/ui/buttons/settings/ButtonSwitch.h"

class ButtonSettingsVibration : public ButtonSwitch, public ITrack {
  ENG_TYPE(ButtonSettingsVibration, ButtonSwitch)

  static constexpr const char* TRACKING_ID = "button:settings:vibration";

  int GetStartState() override;
  void OnStateChanged(int stateIndex) override;
  std::vector<std::string> GetTrackingId() override { return {TRACKING_ID}; }
};
