#include "sdk/LocalAnalytics.h"

#include "engine/core/Log.h"

namespace sdk {

LocalAnalytics::LocalAnalytics(ServiceQueue& queue, std::filesystem::path file)
    : LocalService(queue, std::move(file), "analytics") {}

void LocalAnalytics::Initialize(const std::string& build, const std::string& gameKey,
                                const std::string& secretKey) {
  if (_initialized) {
    eng::Debug::LogWarning("[sdk] analytics: already initialized; the second start is ignored");
    return;
  }
  _initialized = true;
  _gameKey = gameKey;
  _secretKey = secretKey;
  Submit({{"call", "initialize"}, {"build", build}});
}

bool LocalAnalytics::Started(const char* call) {
  if (_initialized) return true;
  if (!_warnedUninitialized) {
    _warnedUninitialized = true;
    eng::Debug::LogWarning(std::string("[sdk] analytics: ") + call +
                           " before the service was initialized; events are dropped until it is");
  }
  return false;
}

void LocalAnalytics::DesignEvent(const std::string& eventName) {
  if (!Started("design event")) return;
  Submit({{"call", "design"}, {"name", eventName}});
}

void LocalAnalytics::DesignEvent(const std::string& eventName, float value) {
  if (!Started("design event")) return;
  Submit({{"call", "design"}, {"name", eventName}, {"value", value}});
}

void LocalAnalytics::BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                   const std::string& itemId, const std::string& cartType) {
  if (!Started("business event")) return;
  Submit({{"call", "business"},
          {"currency", currency},
          {"amount", amount},
          {"itemType", itemType},
          {"itemId", itemId},
          {"cartType", cartType}});
}

void LocalAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& level1,
                                      const std::string& level2, std::optional<int> score) {
  if (!Started("progression event")) return;
  const char* name = status == ProgressionStatus::Start      ? "start"
                     : status == ProgressionStatus::Complete ? "complete"
                                                             : "fail";
  nlohmann::json record = {{"call", "progression"}, {"status", name}, {"level1", level1}, {"level2", level2}};
  if (score) record["score"] = *score;
  Submit(std::move(record));
}

void LocalAnalytics::ErrorEvent(ErrorSeverity severity, const std::string& message) {
  if (!Started("error event")) return;
  Submit({{"call", "error"}, {"severity", static_cast<int>(severity)}, {"message", message}});
}

void LocalAnalytics::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                   const std::string& itemType, const std::string& itemId) {
  if (!Started("resource event")) return;
  Submit({{"call", "resource"},
          {"flow", flow == ResourceFlow::Source ? "source" : "sink"},
          {"currency", currency},
          {"amount", amount},
          {"itemType", itemType},
          {"itemId", itemId}});
}

}  // namespace sdk
