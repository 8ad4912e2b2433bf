#pragma once
// The usual analytics call of game code: the event with its label (may be empty) to the targets
// Analytics and CloudAnalytics (17) of VindleAnalyticsManager. Fire-and-forget.
#include <string>

class EventTool {
 public:
  static void LogEvent(const std::string& eventName, const std::string& label = "");
};
