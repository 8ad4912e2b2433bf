/*
 * Start-up runs the online configuration first, then the analytics and attribution services, each
 * started only when the platform has it and its settings pass their check. Later sends look their
 * service up anew and drop the event when there is none, with no queue and no retry. Events for
 * the publisher SDK go through one private helper, which fixes the argument order for the static
 * and the instance methods alike. Attribution data travels the other way round: the service calls
 * back, and the record is passed on to the SDK.
 */
#include "game/publisher/VindleAnalyticsManager.h"

#include "engine/core/Engine.h"
#include "engine/storage/SecurePrefs.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/PersistentComponent.h"
#include "game/publisher/PublisherSettings.h"
#include "game/publisher/StatsLifecycleCallback.h"
#include "game/publisher/VindleAttributionData.h"
#include "game/publisher/VindleLogType.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "game/publisher/VindleStatsBridge.h"
#include "sdk/AnalyticsService.h"
#include "sdk/Services.h"

namespace {
const char* const NAME = "VindleAnalyticsManager";
// Part of the saved data: with another spelling, values stored earlier are no longer found.
const char* const ADS_SHOW_COME_KEY = "Vindle_aPPAdsShowCome";

// Targets are summed bits: 34 (32 + 2) matches the publisher SDK and EventStats, but not Analytics
// (1).
bool Has(int types, int flag) {
  return (types & flag) != 0;
}
// For debug lines only: a null part prints like an empty one.
std::string Text(const VindleAnalyticsManager::Part& part) {
  return part ? *part : std::string();
}
}  // namespace

VindleAnalyticsManager* VindleAnalyticsManager::Instance() {
  if (s_instance) return s_instance.Get();
  if (auto* found = eng::FindObjectOfType<VindleAnalyticsManager>()) {
    eng::Debug::LogWarning(
        "A VindleAnalyticsManager object already exists in this scene - you should never have more than one "
        "per scene!");
    // Storing the found object keeps the search and its warning from running again at the next
    // call.
    s_instance.Reset(found);
    return found;
  }
  s_instance.Reset(CreatePersistentComponent<VindleAnalyticsManager>(NAME));
  return s_instance.Get();
}

void VindleAnalyticsManager::OnDestroy() {
  // A duplicate manager being destroyed must not clear the handle to the stored one.
  if (s_instance == this) s_instance.Reset();
}

void VindleAnalyticsManager::Init() {
  VindleStatsBridge::initOnlineConfig();
  // The test keeps a repeated call from adding a second lifecycle component to the object.
  if (!GetComponent<StatsLifecycleCallback>()) gameObject().AddComponent<StatsLifecycleCallback>();
  StartAnalytics();
  StartAttribution();
}

void VindleAnalyticsManager::StartAnalytics() {
  auto* analytics = sdk::Services::Analytics();
  if (!analytics) {
    eng::Debug::Log("[VindleAnalyticsManager] no analytics service on this platform");
    return;
  }
  // Makes a second call harmless: a running service keeps the build and keys it was started with.
  if (analytics->IsInitialized()) {
    eng::Debug::LogWarning("[VindleAnalyticsManager] an analytics service already exists in this scene");
    return;
  }
  const PublisherSettings& settings = PublisherSettings::Current();
  // An empty text means the keys passed; otherwise it says what is wrong and goes into the log
  // line.
  std::string problem = settings.AnalyticsKeysProblem();
  if (!problem.empty()) {
    eng::Debug::LogError("[VindleAnalyticsManager] analytics service not started: " + problem);
    return;
  }
  analytics->Initialize(settings.applicationVersion, settings.analyticsGameKey, settings.analyticsSecretKey);
}

void VindleAnalyticsManager::StartAttribution() {
  auto* attribution = sdk::Services::Attribution();
  if (!attribution) {
    eng::Debug::Log("[VindleAnalyticsManager] no attribution service on this platform");
    return;
  }
  const PublisherSettings& settings = PublisherSettings::Current();
  std::string problem = settings.AttributionProblem();
  if (!problem.empty()) {
    eng::Debug::LogError("[VindleAnalyticsManager] attribution service not started: " + problem);
    return;
  }
  attribution->ReadDeviceId();
  sdk::AttributionConfig config;
  config.appToken = settings.attributionAppToken;
  config.production = true;
  config.suppressLog = true;
  // Captures nothing, so unlike attributionChanged below it does not depend on the manager being
  // alive.
  config.logCallback = [](const std::string& message) { eng::Debug::Log("[attribution] " + message); };
  config.appSecret = settings.AppSecret();
  // The service may answer after this manager is gone: the handle tests for that.
  eng::Ref<VindleAnalyticsManager> self(this);
  config.attributionChanged = [self](const sdk::AttributionInfo& info) {
    if (self) self->AttributionChangedCallback(info);
  };
  // The config is moved away here, so every field has to be set before this line.
  attribution->Start(std::move(config));
}

void VindleAnalyticsManager::AttributionChangedCallback(const sdk::AttributionInfo& attribution) {
  eng::Debug::Log("[VindleAnalyticsManager] attribution changed");
  VindleAttributionData data = VindleAttributionData::From(attribution);
  eng::Debug::Log("[VindleAnalyticsManager] attribution data: " + data.ToRedactedJson());
  // The SDK gets the full record, the log line above the redacted one; exchanging the two would
  // write the advertising id to the log.
  VindleSDKAdapter::Instance().ReceiveAttributionData(data.ToJson());
}

// The first gap ends the join, and null and empty count alike: with ":", the parts "a", "", "c"
// give "a", and "c" is dropped.
VindleAnalyticsManager::Part VindleAnalyticsManager::GetString(const std::string& separator, const Part& a,
                                                               const Part& b, const Part& c) {
  if (!a || a->empty()) return std::nullopt;
  if (!b || b->empty()) return *a;
  if (!c || c->empty()) return *a + separator + *b;
  return *a + separator + *b + separator + *c;
}

// The targets are served in a fixed order, which matters when a part is null. With flags 35 and
// parts "a", "b", null, Analytics gets "a:b", then the SDK branch returns and EventStats gets
// nothing. With flags 3 the same parts reach EventStats as "a_b".
void VindleAnalyticsManager::DesignEvent(int _logType, const Part& first, const Part& second,
                                         const Part& third) {
  // Logs without returning, so the other flags of the sum are still served: 5 logs the error and
  // sends to Analytics.
  if (Has(_logType, VindleLogType::Attribution) || Has(_logType, VindleLogType::InstallTracking))
    eng::Debug::LogError(
        "[VindleAnalyticsManager] three-part events are not supported for the targets "
        "Attribution and InstallTracking; nothing is sent there");
  if (Has(_logType, VindleLogType::Analytics)) {
    Part name = GetString(":", first, second, third);
    if (name) {
      if (auto* analytics = sdk::Services::Analytics()) analytics->DesignEvent(*name);
    }
  }
  if (Has(_logType, VindleLogType::VindleSdk)) {
    // Only null stops here; an empty part is passed to the SDK as it is.
    if (!first || !second || !third) {
      LogTool::Log("first=" + Text(first) + " second=" + Text(second) + " third=" + Text(third), __FILE__,
                   "DesignEvent");
      return;
    }
    // The helper takes type before position, so the third part goes second: "shop", "top", "click"
    // arrive as sort "shop", type "click", position "top".
    SdkEventLog(*first, *third, *second, "");
  }
  if (Has(_logType, VindleLogType::EventStats)) {
    Part name = GetString("_", first, second, third);
    if (name) {
      // The size counts bytes and includes the underscores: three parts of 12 make 38 and are
      // sent, three of 13 make 41 and are only logged.
      if (name->size() < EVENT_STATS_NAME_LIMIT)
        VindleStatsBridge::EventWithLabel(*name, "");
      else
        LogTool::Log("event name of " + std::to_string(name->size()) + " characters not sent: " + *name,
                     __FILE__, "DesignEvent");
    }
  }
}

void VindleAnalyticsManager::LogEvent(int _logType, const std::string& _eventName,
                                      const std::string& _label) {
  if (Has(_logType, VindleLogType::EventStats)) VindleStatsBridge::EventWithLabel(_eventName, _label);
  // Joined without a separator: "level" and "3" become "level3". An empty result is withheld from
  // Analytics and Attribution, while EventStats above gets its name and label unchecked.
  std::string joined = _eventName + _label;
  if (Has(_logType, VindleLogType::Analytics) && !joined.empty()) {
    if (auto* analytics = sdk::Services::Analytics()) analytics->DesignEvent(joined);
  }
  if (Has(_logType, VindleLogType::Attribution) && !joined.empty()) {
    if (auto* attribution = sdk::Services::Attribution()) attribution->TrackEvent(joined);
  }
}

void VindleAnalyticsManager::LogEventToken(const std::string& _eventToken) {
  if (_eventToken.empty()) return;
  auto* attribution = sdk::Services::Attribution();
  if (!attribution) return;
  attribution->TrackEvent(_eventToken);
  // The token is a secret: the line names the kind of event only.
  eng::Debug::Log("[VindleAnalyticsManager] attribution token event sent");
}

void VindleAnalyticsManager::VindleEventLog(const std::string& event_sort, const std::string& event_position,
                                            const std::string& event_type, const std::string& event_extra) {
  // Position and type change places between this method and the helper. All four are strings, so
  // the compiler would not notice a wrong order.
  SdkEventLog(event_sort, event_type, event_position, event_extra);
}

void VindleAnalyticsManager::SdkEventLog(const std::string& sort, const std::string& type,
                                         const std::string& position, const std::string& extra) {
  VindleSDKAdapter::Instance().vindleEventLog(sort, type, position, extra);
}

// Read from storage at each call, with no copy kept here that could go stale.
std::string VindleAnalyticsManager::aPPAdsShowCome() {
  return eng::SecurePrefs::GetString(ADS_SHOW_COME_KEY, "");
}

void VindleAnalyticsManager::SetaPPAdsShowCome(const std::string& value) {
  eng::SecurePrefs::SetString(ADS_SHOW_COME_KEY, value);
}
