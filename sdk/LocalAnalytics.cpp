/*
 * Turns each analytics call into one flat JSON record and hands it to the LocalService base.
 * Initialize submits its own record directly and then releases the base with Started(); the events
 * go through Send, which holds them back until then. _initialized makes that switch one-way.
 */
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
  // The record goes in before Started() so that it precedes the events that were waiting. It
  // carries the build only; both keys stay in memory.
  Submit({{"call", "initialize"}, {"build", build}});
  Started();
}

void LocalAnalytics::Send(nlohmann::json record) {
  SubmitWhenStarted(std::move(record));
}

void LocalAnalytics::DesignEvent(const std::string& eventName) {
  Send({{"call", "design"}, {"name", eventName}});
}

void LocalAnalytics::DesignEvent(const std::string& eventName, float value) {
  // The float widens to double in the JSON, so 0.1f is written as 0.10000000149011612.
  Send({{"call", "design"}, {"name", eventName}, {"value", value}});
}

void LocalAnalytics::BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                   const std::string& itemId, const std::string& cartType) {
  Send({{"call", "business"},
          {"currency", currency},
          {"amount", amount},
          {"itemType", itemType},
          {"itemId", itemId},
          {"cartType", cartType}});
}

void LocalAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& level1,
                                      const std::string& level2, std::optional<int> score) {
  const char* name = status == ProgressionStatus::Start      ? "start"
                     : status == ProgressionStatus::Complete ? "complete"
                                                             : "fail";
  nlohmann::json record = {{"call", "progression"}, {"status", name}, {"level1", level1}, {"level2", level2}};
  // Without a score the key is left out, which keeps it apart from a score of 0.
  if (score) record["score"] = *score;
  Send(std::move(record));
}

void LocalAnalytics::ErrorEvent(ErrorSeverity severity, const std::string& message) {
  // The severity is written as the enum's number, so reordering ErrorSeverity would change the
  // meaning of lines already on file.
  Send({{"call", "error"}, {"severity", static_cast<int>(severity)}, {"message", message}});
}

void LocalAnalytics::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                   const std::string& itemType, const std::string& itemId) {
  Send({{"call", "resource"},
          {"flow", flow == ResourceFlow::Source ? "source" : "sink"},
          {"currency", currency},
          {"amount", amount},
          {"itemType", itemType},
          {"itemId", itemId}});
}

}  // namespace sdk
