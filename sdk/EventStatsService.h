#pragma once
// The event-statistics service: events with a label or a JSON attribute map, the application's
// pause, resume and quit, and the online configuration it serves. The configuration is fetched
// after StartOnlineConfig; until the fetch has answered (and when it failed) every key reads empty.
#include <string>

namespace sdk {

enum class AppLifecycle { Pause, Resume, Quit };

class EventStatsService {
 public:
  virtual ~EventStatsService() = default;

  virtual void StartOnlineConfig() = 0;
  // The fetched value of key; empty when there is none (yet).
  virtual std::string ConfigParam(const std::string& key) const = 0;
  virtual void EventWithLabel(const std::string& eventName, const std::string& label) = 0;
  virtual void EventWithAttributes(const std::string& eventName, const std::string& jsonAttributes) = 0;
  virtual void Lifecycle(AppLifecycle change) = 0;
};

}  // namespace sdk
