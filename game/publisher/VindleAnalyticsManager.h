#pragma once
// Routes the game's publisher analytics events by target flags (VindleLogType) to the outside
// services. Until those services are connected, each routed event is written to the debug log
// through LogTool, one line per target reached, so what would be sent stays visible and testable.
#include <optional>
#include <string>

#include "engine/core/Component.h"

class VindleAnalyticsManager : public eng::Component {
  ENG_TYPE(VindleAnalyticsManager, eng::Component)

  // The first instance in the loaded scenes (with a warning that there must be only one), or a new
  // persistent object named "VindleAnalyticsManager" with the component.
  static VindleAnalyticsManager* Instance();

  // A design event named by the parts joined with ":" (empty trailing parts dropped), sent to every
  // target whose flag is set. Never fails; nothing is reported back.
  static void DesignEvent(int targets, const std::string& first, const std::string& second,
                          const std::string& third);
  // An event with a label: statistics (name, label), design (name + label), attribution (token
  // name + label), each when its flag is set.
  void LogEvent(int targets, const std::string& eventName, const std::string& label);
  // Null when a is empty; a; a+sep+b; a+sep+b+sep+c, dropping empty trailing parts.
  static std::optional<std::string> GetString(const std::string& separator, const std::string& a,
                                              const std::string& b, const std::string& c);

  void OnDestroy() override;
};
