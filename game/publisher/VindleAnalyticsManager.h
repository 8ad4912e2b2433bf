#pragma once
// The router of the game's publisher analytics: each event goes, by its target flags
// (VindleLogType, summed), to the analytics service (1), the event-statistics service (2), the
// attribution service (4) and the publisher SDK's own event log (32); 8 and 16 send nothing.
// Lives on a persistent object named "VindleAnalyticsManager"; sends are fire-and-forget and never
// fail toward the caller. The services' keys and tokens are never written to any log.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/AttributionService.h"

class VindleAnalyticsManager : public eng::Component {
  ENG_TYPE(VindleAnalyticsManager, eng::Component)

  // A part of a three-part event; nullopt is a missing (null) part, distinct from an empty one.
  using Part = std::optional<std::string>;

  // The stored instance; else the first in the loaded scenes (with a warning: there should be one);
  // else a new object "VindleAnalyticsManager" with the component, kept across scene loads.
  static VindleAnalyticsManager* Instance();

  // Once, at start-up, in this order: the statistics bridge's online configuration, the analytics
  // service (build and keys), the attribution service (device id, then start with the app token,
  // production, quiet, its log into the engine log, the app secret, AttributionChangedCallback).
  // A service whose settings are missing or malformed is not started (logged, naming the setting).
  void Init();

  // first, second, third joined: with ":" to Analytics (1), as sort, position and type to the
  // publisher SDK (32; a null part sends nothing and writes a debug line instead, and stops the
  // routing there), with "_" to EventStats (2) when shorter than 40 characters; 4 and 8 log an
  // error (three-part events are not supported there).
  static void DesignEvent(int _logType, const Part& first, const Part& second, const Part& third);
  // EventStats (2): eventName with the label; Analytics (1): design event eventName + label;
  // Attribution (4): the event whose token is eventName + label. 8, 16 and 32 send nothing.
  void LogEvent(int _logType, const std::string& _eventName, const std::string& _label = "");
  // The attribution event with that token; an empty token sends nothing.
  void LogEventToken(const std::string& _eventToken);
  // The publisher SDK's event log, with (sort, type, position, extra) in that order.
  void VindleEventLog(const std::string& event_sort, const std::string& event_position,
                      const std::string& event_type, const std::string& event_extra);
  // The attribution changed (called once per run by the attribution service): its record goes to
  // the publisher SDK; the log gets it with the advertising id redacted.
  void AttributionChangedCallback(const sdk::AttributionInfo& attribution);

  // The encrypted text "Vindle_aPPAdsShowCome" (default empty) passed to the native video show.
  static std::string aPPAdsShowCome();
  static void SetaPPAdsShowCome(const std::string& value);

  // nullopt when a is missing or empty; a when b is; a + sep + b when c is; else all three joined.
  static Part GetString(const std::string& separator, const Part& a, const Part& b, const Part& c);

  // The longest name the event-statistics service takes is 39 characters.
  static constexpr size_t EVENT_STATS_NAME_LIMIT = 40;

  // The analytics service alone, started with the build and keys of the publisher settings; a
  // service already started, or missing keys, starts nothing (logged). Init runs it.
  void StartAnalytics();

  void OnDestroy() override;

 private:
  static void SdkEventLog(const std::string& sort, const std::string& type, const std::string& position,
                          const std::string& extra);
  void StartAttribution();
  static inline eng::Ref<VindleAnalyticsManager> s_instance;
};
