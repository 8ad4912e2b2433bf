/*
 * Sends one configured event to the publisher's manager on each allowed click, and describes the
 * same configuration as text for the event list. Without a manager instance the click is dropped
 * silently.
 */
#include "game/online/ButtonAnalyticsVindle.h"

#include <utility>

#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"

void ButtonAnalyticsVindle::ClickAllowed(ButtonBase* /*button*/) {
  if (VindleAnalyticsManager* manager = VindleAnalyticsManager::Instance())
    manager->LogEvent(logType, eventName, eventLabel);
}

std::string ButtonAnalyticsVindle::LogTypeText(int flags) {
  static const std::pair<int, const char*> NAMES[] = {
      {VindleLogType::Analytics, "Analytics"},           {VindleLogType::EventStats, "EventStats"},
      {VindleLogType::Attribution, "Attribution"},       {VindleLogType::InstallTracking, "InstallTracking"},
      {VindleLogType::CloudAnalytics, "CloudAnalytics"}, {VindleLogType::VindleSdk, "VindleSdk"},
  };
  std::string text;
  // Collects every bit that has a name, so that the bits left over can be told apart below. They
  // are appended as one decimal number, which keeps a flag missing from the table visible in the
  // text instead of losing it.
  int known = 0;
  for (const auto& [flag, name] : NAMES) {
    known |= flag;
    if (flags & flag) text += (text.empty() ? "" : ", ") + std::string(name);
  }
  if (const int rest = flags & ~known) text += (text.empty() ? "" : ", ") + std::to_string(rest);
  return text.empty() ? "None" : text;
}

std::vector<std::string> ButtonAnalyticsVindle::GetTrackingId() {
  std::string id = LogTypeText(logType);
  if (!eventName.empty()) id += " " + eventName;
  if (!eventLabel.empty()) id += " " + eventLabel;
  return {id};
}
