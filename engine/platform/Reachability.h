#pragma once
// The device's internet reachability, read from this machine alone (never a probe to an outside
// host): reachable through a local area network while a default route leaves through an interface
// that is up (IPv4 or IPv6), else not reachable. A test or a tool may set another answer. Reading
// is cheap (two small kernel tables; a poller may read it every second). Main thread only.
#include <functional>
#include <string>
#include <string_view>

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
  // Back to reading the machine.
  static void Reset();

  // The answer for the kernel's route tables as text (the IPv4 table with its header line, the IPv6
  // table) and a test of whether an interface is up.
  static NetworkReachability FromRouteTables(std::string_view ipv4Routes, std::string_view ipv6Routes,
                                             const std::function<bool(const std::string&)>& interfaceUp);
};

}  // namespace eng
