#pragma once
// The publisher's statistics bridge over the event-statistics service: its online configuration and
// its events. Where the service does not exist every call has no target (reads answer empty).
#include <string>

class VindleStatsBridge {
 public:
  // Starts the service's online-configuration fetch; its values arrive later.
  static void initOnlineConfig();
  // The fetched value of key; empty while there is none.
  static std::string getConfigParamsJson(const std::string& key);
  static void EventWithLabel(const std::string& eventName, const std::string& label);
  static void EventWithAttributes(const std::string& eventName, const std::string& jsonStr);
};
