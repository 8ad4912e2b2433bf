/*
 * Forwards an event and its label to the analytics manager, adding two target values so that one
 * call addresses both.
 */
#include "game/publisher/EventTool.h"

#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"

void EventTool::LogEvent(const std::string& eventName, const std::string& label) {
  VindleAnalyticsManager::Instance()->LogEvent(VindleLogType::Analytics + VindleLogType::CloudAnalytics,
                                               eventName, label);
}
