/*
 * Sends the game's analytics events, each along the same path: stop if submission is off, filter
 * the name where one is used, write the debug line, then look up the service and hand the event
 * over. The service is looked up for every send and never kept, so a missing one costs only that
 * send, after the logging is done. Design and progression names go through MakeEventNameSafe,
 * while resource, purchase and error texts go out exactly as the caller gave them.
 */
#include "game/online/AnalyticsManager.h"

#include <cctype>

#include "game/publisher/LogTool.h"
#include "sdk/AnalyticsService.h"
#include "sdk/Services.h"

namespace {

// Shortens a float for the log texts; the service gets the raw amount. std::to_string writes six
// decimals, so 2.5 comes as "2.500000" and ends as "2.5". For 10 the loop stops at the point of
// "10.000000", which keeps the zero of the whole part, and the next line drops the point.
std::string Number(float value) {
  std::string text = std::to_string(value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

void AnalyticsManager::InitManager() {
  ManagerInstance<AnalyticsManager>::InitManager();
  // Set after the base set-up, so a false stored before initialisation does not survive it.
  _submitData = true;
}

// Characters outside the set are dropped, not replaced: "Level 1: Boss-Fight" becomes
// "level1:bossfight". Names that differ only in dropped characters therefore come out equal, and
// one without any kept character comes out empty.
std::string AnalyticsManager::MakeEventNameSafe(const std::string& customEventName) {
  std::string safe;
  safe.reserve(customEventName.size());
  for (char c : customEventName) {
    // std::tolower and std::isalnum are undefined for negative values, which a plain char can
    // hold, hence the unsigned copy.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) continue;  // never a-z, 0-9, "_" or ":"
    const char lower = static_cast<char>(std::tolower(u));
    if (std::isalnum(static_cast<unsigned char>(lower)) || lower == '_' || lower == ':')
      safe.push_back(lower);
  }
  return safe;
}

void AnalyticsManager::DebugLine(const std::vector<std::string>& parts) const {
  if (!LogTool::debug) return;
  std::string line = "[" + GetManagerName() + "]";
  const size_t count = parts.size() < 7 ? parts.size() : 7;
  // The brackets around the choice matter: "+" binds tighter than "?:", so without them every part
  // after the first would be lost and only its blanks written.
  for (size_t i = 0; i < count; ++i) line += (i ? "  " : "") + parts[i];
  eng::Debug::Log(line);
}

void AnalyticsManager::TrackEvent(const std::string& eventName, std::optional<float> eventValue) {
  if (!_submitData) return;
  const std::string safe = MakeEventNameSafe(eventName);
  // Recorded before the service is looked up, so LastEventName and LastEventValue also show an
  // event that found no service. An event without a value clears the earlier one.
  _lastName = safe;
  _lastValue = eventValue;
  DebugLine(eventValue ? std::vector<std::string>{"DesignEvent", safe, std::to_string(*eventValue)}
                       : std::vector<std::string>{"DesignEvent", safe});
  auto* analytics = sdk::Services::Analytics();
  if (!analytics) return;
  if (eventValue)
    analytics->DesignEvent(safe, *eventValue);
  else
    analytics->DesignEvent(safe);
}

// The amount is the second argument here but the last one in TrackResourceSpend.
void AnalyticsManager::TrackResourceGained(const std::string& resourceCurrency, float amount,
                                           const std::string& itemType, const std::string& itemId) {
  if (!_submitData) return;
  DebugLine({"ResourceEvent", "Source", resourceCurrency, Number(amount), itemType, itemId});
  LogTool::Log("gained " + resourceCurrency + " " + Number(amount) + " " + itemType + " " + itemId, __FILE__,
               "TrackResourceGained");
  if (auto* analytics = sdk::Services::Analytics())
    analytics->ResourceEvent(sdk::ResourceFlow::Source, resourceCurrency, amount, itemType, itemId);
}

void AnalyticsManager::TrackResourceSpend(const std::string& resourceCurrency, const std::string& itemType,
                                          const std::string& itemId, float amount) {
  if (!_submitData) return;
  DebugLine({"ResourceEvent", "Sink", resourceCurrency, Number(amount), itemType, itemId});
  LogTool::Log("spent " + resourceCurrency + " " + Number(amount) + " " + itemType + " " + itemId, __FILE__,
               "TrackResourceSpend");
  if (auto* analytics = sdk::Services::Analytics())
    analytics->ResourceEvent(sdk::ResourceFlow::Sink, resourceCurrency, amount, itemType, itemId);
}

void AnalyticsManager::TrackPurchase(const std::string& currency, const std::string& itemType,
                                     const std::string& itemId, int amount, const std::string& where) {
  if (!_submitData) return;
  DebugLine({"BusinessEvent", currency, std::to_string(amount), itemType, itemId, where});
  LogTool::Log(
      "purchase " + currency + " " + std::to_string(amount) + " " + itemType + " " + itemId + " " + where,
      __FILE__, "TrackPurchase");
  if (auto* analytics = sdk::Services::Analytics())
    analytics->BusinessEvent(currency, amount, itemType, itemId, where);
}

namespace {

// Shared by the three level events, which differ in status and score. An empty score means none is
// passed on, as for start and fail.
void Progression(sdk::ProgressionStatus status, const std::string& name, std::optional<int> score) {
  if (auto* analytics = sdk::Services::Analytics())
    analytics->ProgressionEvent(status, AnalyticsManager::PROGRESSION_LEVEL, name, score);
}

}  // namespace

void AnalyticsManager::TrackProgressStart(const std::string& levelName) {
  if (!_submitData) return;
  const std::string safe = MakeEventNameSafe(levelName);
  DebugLine({"ProgressionEvent", "Start", PROGRESSION_LEVEL, safe});
  Progression(sdk::ProgressionStatus::Start, safe, std::nullopt);
}

void AnalyticsManager::TrackProgressFail(const std::string& levelName) {
  if (!_submitData) return;
  const std::string safe = MakeEventNameSafe(levelName);
  DebugLine({"ProgressionEvent", "Fail", PROGRESSION_LEVEL, safe});
  Progression(sdk::ProgressionStatus::Fail, safe, std::nullopt);
}

void AnalyticsManager::TrackProgressComplete(const std::string& levelName, int completePct) {
  if (!_submitData) return;
  const std::string safe = MakeEventNameSafe(levelName);
  DebugLine({"ProgressionEvent", "Complete", PROGRESSION_LEVEL, safe, std::to_string(completePct)});
  // The int becomes a filled optional, so a completion of 0 still carries a score.
  Progression(sdk::ProgressionStatus::Complete, safe, completePct);
}

void AnalyticsManager::TrackProgressCompleteWorld(const std::string& worldNumber, int tries) {
  if (!_submitData) return;
  const std::string safe = MakeEventNameSafe(worldNumber);
  DebugLine({"ProgressionEvent", "Complete", safe, std::to_string(tries)});
  // The world name takes the first place, where level events have "level", and the second stays
  // empty: world "3" after 5 tries goes out as Complete, "3", "", 5.
  if (auto* analytics = sdk::Services::Analytics())
    analytics->ProgressionEvent(sdk::ProgressionStatus::Complete, safe, "", tries);
}

void AnalyticsManager::TrackError(int type, const std::string& message) {
  if (!_submitData) return;
  // The range is tested before the cast so that no number without a matching severity reaches the
  // service: 0 or 7 becomes Error. The debug line shows the severity after this mapping, not the
  // number passed in.
  const auto severity =
      type >= 1 && type <= 5 ? static_cast<sdk::ErrorSeverity>(type) : sdk::ErrorSeverity::Error;
  DebugLine({"ErrorEvent", std::to_string(static_cast<int>(severity)), message});
  if (auto* analytics = sdk::Services::Analytics()) analytics->ErrorEvent(severity, message);
}
