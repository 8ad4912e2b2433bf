#pragma once
// The publisher variant of the button's analytics add-on: every allowed click sends eventName with
// eventLabel to the targets `logType` (VindleLogType flags) of VindleAnalyticsManager.
#include <string>
#include <vector>

#include "game/online/ITrack.h"
#include "game/ui/buttons/ButtonComponent.h"

class ButtonAnalyticsVindle : public ButtonComponent, public ITrack {
  ENG_TYPE(ButtonAnalyticsVindle, ButtonComponent)

  int logType = 0;
  std::string eventName;
  std::string eventLabel;

  void Fields(eng::FieldVisitor& v) {
    v("logType", logType);
    v("eventName", eventName);
    v("eventLabel", eventLabel);
  }

  void ClickAllowed(ButtonBase* button) override;
  // The target flags as text ("Analytics, EventStats"; "None" for 0), then " " + eventName and
  // " " + eventLabel when set.
  std::vector<std::string> GetTrackingId() override;
  static std::string LogTypeText(int flags);
};
