#pragma once
// The outside services the game reaches, one current implementation of each. An empty slot means
// the service does not exist on this platform: callers skip the call (the publisher layer's "no
// target"). The slots do not own the services; whoever installs one clears it before the service
// dies (LocalServices does both). Main thread only.
namespace sdk {

class AnalyticsService;
class EventStatsService;
class AttributionService;
class PublisherSdk;
class DeviceBridge;
class BackendClient;
class SocialSdk;
class ClipShareService;

class Services {
 public:
  static AnalyticsService* Analytics();
  static EventStatsService* EventStats();
  static AttributionService* Attribution();
  static PublisherSdk* Publisher();
  static DeviceBridge* Device();
  static BackendClient* Backend();
  static SocialSdk* Social();
  static ClipShareService* ClipShare();

  static void SetAnalytics(AnalyticsService* service);
  static void SetEventStats(EventStatsService* service);
  static void SetAttribution(AttributionService* service);
  static void SetPublisher(PublisherSdk* service);
  static void SetDevice(DeviceBridge* service);
  static void SetBackend(BackendClient* client);
  static void SetSocial(SocialSdk* service);
  static void SetClipShare(ClipShareService* service);
  // Empties every slot.
  static void Clear();
};

}  // namespace sdk
