#include "game/online/AnalyticsManager.h"

#include <cctype>

#include "game/publisher/LogTool.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"

void AnalyticsManager::InitManager() {
  ManagerInstance<AnalyticsManager>::InitManager();
  _submitData = true;
}

std::string AnalyticsManager::MakeEventNameSafe(const std::string& customEventName) {
  std::string safe;
  safe.reserve(customEventName.size());
  for (char c : customEventName) {
    const auto u = static_cast<unsigned char>(c);
    const char lower = static_cast<char>(u < 0x80 ? std::tolower(u) : u);
    const auto l = static_cast<unsigned char>(lower);
    if ((l < 0x80 && std::isalnum(l)) || lower == '_' || lower == ':') safe.push_back(lower);
  }
  return safe;
}

void AnalyticsManager::TrackEvent(const std::string& eventName, std::optional<float> eventValue) {
  if (!_submitData) return;
  const std::string safe = MakeEventNameSafe(eventName);
  _lastName = safe;
  _lastValue = eventValue;
  if (LogTool::debug)
    Log("[DesignEvent]" + std::string("  ") + safe + (eventValue ? "  " + std::to_string(*eventValue) : ""));
  VindleAnalyticsManager::DesignEvent(VindleLogType::Analytics, safe, std::nullopt, std::nullopt);
}
