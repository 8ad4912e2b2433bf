#include "engine/platform/Reachability.h"

namespace eng {
namespace {
NetworkReachability& Current() {
  static NetworkReachability value = NetworkReachability::ReachableViaLocalAreaNetwork;
  return value;
}
}  // namespace

NetworkReachability Reachability::internetReachability() {
  return Current();
}
void Reachability::Set(NetworkReachability value) {
  Current() = value;
}
void Reachability::Reset() {
  Current() = NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace eng
