#pragma once
// The game's analytics facade: design events under one naming rule (MakeEventNameSafe), sent to the
// analytics service through the publisher layer. While `_submitData` is false nothing is sent or
// logged. Sends never fail toward the caller.
#include <optional>
#include <string>

#include "game/framework/ManagerInstance.h"

class AnalyticsManager : public ManagerInstance<AnalyticsManager> {
  ENG_TYPE(AnalyticsManager, ManagerInstance<AnalyticsManager>)

  bool _submitData = true;

  // Sets _submitData again.
  void InitManager() override;

  // Lower-cases, then keeps only a-z, A-Z, 0-9, "_" and ":".
  static std::string MakeEventNameSafe(const std::string& customEventName);

  // The safe name as a design event. The analytics service takes names only: the value goes to the
  // manager's log line with the name (a value of 0 is still written).
  void TrackEvent(const std::string& eventName, std::optional<float> eventValue = std::nullopt);
  // The last event sent, for the debug panel: name and value.
  const std::string& LastEventName() const { return _lastName; }
  std::optional<float> LastEventValue() const { return _lastValue; }

 private:
  std::string _lastName;
  std::optional<float> _lastValue;
};
