#pragma once
// The device's internet reachability as the platform reports it. This build has no network probe:
// it reports reachable through a local area network unless a test or a tool has set another
// answer. Reading is cheap (a poller may read it every second). Main thread only.
namespace eng {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

class Reachability {
 public:
  static NetworkReachability internetReachability();
  // Makes every later read answer `value` until Reset.
  static void Set(NetworkReachability value);
  static void Reset();
};

}  // namespace eng
