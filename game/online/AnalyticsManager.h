#pragma once
// The game's analytics facade: design, resource, business, progression and error events sent to
// the analytics service, with one naming rule for design event names (MakeEventNameSafe; ":"
// separates the levels of a name). While `_submitData` is false nothing is sent or logged. Sends
// never fail toward the caller; without an analytics service on the platform they send nothing.
// Every send first writes "[AnalyticsManager]" + its parts joined by two blanks while LogTool::debug
// is on; resource and business sends also write a line through the log tool.
#include <optional>
#include <string>
#include <vector>

#include "game/framework/managers/ManagerInstance.h"

class AnalyticsManager : public ManagerInstance<AnalyticsManager> {
  ENG_TYPE(AnalyticsManager, ManagerInstance<AnalyticsManager>)

  static constexpr const char* PROGRESSION_LEVEL = "level";

  bool _submitData = true;

  // Sets _submitData again.
  void InitManager() override;

  // Lower-cases, then keeps only a-z, A-Z, 0-9, "_" and ":".
  static std::string MakeEventNameSafe(const std::string& customEventName);

  // The safe name as a design event, with the value when one is given (0 included).
  void TrackEvent(const std::string& eventName, std::optional<float> eventValue = std::nullopt);
  // A resource event of flow source: the amount of resourceCurrency gained for the item.
  void TrackResourceGained(const std::string& resourceCurrency, float amount, const std::string& itemType,
                           const std::string& itemId);
  // A resource event of flow sink.
  void TrackResourceSpend(const std::string& resourceCurrency, const std::string& itemType,
                          const std::string& itemId, float amount);
  // A business event (integer amount, `where` as the cart type).
  void TrackPurchase(const std::string& currency, const std::string& itemType, const std::string& itemId,
                     int amount, const std::string& where);
  // Progression events under "level" and the safe level name.
  void TrackProgressStart(const std::string& levelName);
  void TrackProgressFail(const std::string& levelName);
  void TrackProgressComplete(const std::string& levelName, int completePct);
  // Progression complete of the world (its safe number) with the tries as the score.
  void TrackProgressCompleteWorld(const std::string& worldNumber, int tries);
  // An error event of the given severity (1 debug .. 5 critical; others are taken as error).
  void TrackError(int type, const std::string& message);

  // The last design event sent, for the debug panel: name and value.
  const std::string& LastEventName() const { return _lastName; }
  std::optional<float> LastEventValue() const { return _lastValue; }

 private:
  // The debug line of one send (at most seven parts are written).
  void DebugLine(const std::vector<std::string>& parts) const;
  std::string _lastName;
  std::optional<float> _lastValue;
};
