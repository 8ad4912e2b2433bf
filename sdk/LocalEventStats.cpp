/*
 * Records events and lifecycle changes through the queue, and serves configuration values that
 * ConfigParam reads from a copy taken when a fetch is delivered.
 */
#include "sdk/LocalEventStats.h"

namespace sdk {

LocalEventStats::LocalEventStats(ServiceQueue& queue, std::filesystem::path file)
    : LocalService(queue, std::move(file), "event statistics") {}

void LocalEventStats::StartOnlineConfig() {
  Submit({{"call", "startOnlineConfig"}}, [this] {
    // Copied on delivery, not at the call: if "a" is served as "1" at the call and "2" before the
    // answer, ConfigParam("a") gives "2". Later ServeConfig calls stay unseen until another fetch
    // is delivered.
    _config = _served;
    _fetched = true;
  });
}

std::string LocalEventStats::ConfigParam(const std::string& key) const {
  auto it = _config.find(key);
  return it == _config.end() ? std::string() : it->second;
}

void LocalEventStats::EventWithLabel(const std::string& eventName, const std::string& label) {
  Submit({{"call", "event"}, {"name", eventName}, {"label", label}});
}

void LocalEventStats::EventWithAttributes(const std::string& eventName, const std::string& jsonAttributes) {
  Submit({{"call", "eventAttributes"}, {"name", eventName}, {"attributes", jsonAttributes}});
}

void LocalEventStats::Lifecycle(AppLifecycle change) {
  const char* text = change == AppLifecycle::Pause    ? "pause"
                     : change == AppLifecycle::Resume ? "resume"
                                                      : "quit";
  Submit({{"call", "lifecycle"}, {"change", text}});
}

}  // namespace sdk
