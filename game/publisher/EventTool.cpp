#include "game/publisher/EventTool.h"

#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"

void EventTool::LogEvent(const std::string& eventName, const std::string& label) {
  if (VindleAnalyticsManager* manager = VindleAnalyticsManager::Instance())
    manager->LogEvent(VindleLogType::Analytics | VindleLogType::CloudAnalytics, eventName, label);
}
