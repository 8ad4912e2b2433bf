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
