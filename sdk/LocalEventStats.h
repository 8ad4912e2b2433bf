#pragma once
// The local event-statistics service. Records: "event" ("name", "label"), "eventAttributes" ("name",
// "attributes"), "lifecycle" ("change"), "startOnlineConfig". The online configuration it serves is
// set by ServeConfig; a fetch started by StartOnlineConfig answers after the service's delay with
// the values served at that moment, or, when the service is failing, refuses and leaves every key
// empty (a later StartOnlineConfig fetches again).
#include <map>

#include "sdk/EventStatsService.h"
#include "sdk/LocalService.h"

namespace sdk {

class LocalEventStats : public EventStatsService, public LocalService {
 public:
  LocalEventStats(ServiceQueue& queue, std::filesystem::path file);

  void StartOnlineConfig() override;
  std::string ConfigParam(const std::string& key) const override;
  void EventWithLabel(const std::string& eventName, const std::string& label) override;
  void EventWithAttributes(const std::string& eventName, const std::string& jsonAttributes) override;
  void Lifecycle(AppLifecycle change) override;

  void ServeConfig(std::map<std::string, std::string> values) { _served = std::move(values); }
  bool ConfigFetched() const { return _fetched; }

 private:
  std::map<std::string, std::string> _served;
  std::map<std::string, std::string> _config;
  bool _fetched = false;
};

}  // namespace sdk
