/*
 * Forwards each call to the event-statistics service, which is looked up afresh every time, so no
 * pointer to it is kept between calls.
 */
#include "game/publisher/VindleStatsBridge.h"

#include "engine/core/Log.h"
#include "sdk/EventStatsService.h"
#include "sdk/Services.h"

void VindleStatsBridge::initOnlineConfig() {
  eng::Debug::Log("initOnlineConfig strat");
  if (auto* service = sdk::Services::EventStats()) service->StartOnlineConfig();
  eng::Debug::Log("initOnlineConfig end");
}

std::string VindleStatsBridge::getConfigParamsJson(const std::string& key) {
  auto* service = sdk::Services::EventStats();
  // A missing service and a key without a value both come out as empty text, which VindleUtils
  // takes as the sign to use the parameter's default.
  std::string value = service ? service->ConfigParam(key) : std::string();
  eng::Debug::Log("[VindleStatsBridge] getConfigParamsJson " + key + " = " + value);
  return value;
}

void VindleStatsBridge::EventWithLabel(const std::string& eventName, const std::string& label) {
  if (auto* service = sdk::Services::EventStats()) service->EventWithLabel(eventName, label);
}

void VindleStatsBridge::EventWithAttributes(const std::string& eventName, const std::string& jsonStr) {
  // The JSON text is handed on as it is, without being parsed here.
  if (auto* service = sdk::Services::EventStats()) service->EventWithAttributes(eventName, jsonStr);
}
