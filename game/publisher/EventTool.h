#pragma once
// The usual publisher analytics sender: the analytics and cloud-analytics targets.
#include <string>

class EventTool {
 public:
  // Sends `eventName` with `label` (may be empty) through VindleAnalyticsManager with targets 17.
  static void LogEvent(const std::string& eventName, const std::string& label);
};
