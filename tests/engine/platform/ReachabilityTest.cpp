/*
 * Checks how reachability is derived from the text of the IPv4 and IPv6 route tables, and how a
 * set answer replaces it. FromRouteTables takes both texts and a function that tells whether an
 * interface is up, so the cases need no real network. Set and Reset act on state shared by the
 * process, so the test that uses them ends with the machine's own answer in force.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Reachability.h"

namespace {

// Columns are separated by tabs. A default route has zeros as both destination and mask, and the
// lowest bit of Flags says that the route is up.
const char* V4_HEADER = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
const char* V6_DEFAULT =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fd000000000000000000000000000001 "
    "00000400 00000002 00000000 00000003     eth1\n";
// The destination is all zeros with prefix length 00, just as in the usable route above. The
// difference is in the flags: 00200200 has the lowest bit clear, while 00000003 has it set.
const char* V6_REJECT =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
    "ffffffff 00000001 00000000 00200200       lo\n";

}  // namespace

// Read from the machine's own route tables: a default route through an interface that is up.
TEST(Reachability, ADefaultRouteThroughAnUpInterfaceIsReachable) {
  using R = eng::NetworkReachability;
  // The inner function captures its own copy of the name, because it is used after the outer call
  // has returned. With "wlan0" it answers no for eth0, which turns the same table from reachable
  // to not reachable.
  auto upOnly = [](const std::string& up) { return [up](const std::string& i) { return i == up; }; };
  struct Case {
    const char* name;
    std::string v4;
    std::string v6;
    const char* up;
    R expected;
  } cases[] = {
      {"IPv4 default route, interface up", std::string(V4_HEADER) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", "", "eth0", R::ReachableViaLocalAreaNetwork},
      {"IPv4 default route, interface down", std::string(V4_HEADER) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", "", "wlan0", R::NotReachable},
      {"only a local network route", std::string(V4_HEADER) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", "", "eth0", R::NotReachable},
      {"a default route that is not up", std::string(V4_HEADER) + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", "", "eth0", R::NotReachable},
      {"IPv6 default route only", V4_HEADER, V6_DEFAULT, "eth1", R::ReachableViaLocalAreaNetwork},
      {"IPv6 unreachable route on the loopback", V4_HEADER, V6_REJECT, "lo", R::NotReachable},
      {"no tables at all (unreadable)", "", "", "eth0", R::NotReachable},
      {"garbage", "x\ny z\n", "not a route\n", "eth0", R::NotReachable},
  };
  for (const Case& c : cases)
    EXPECT_EQ(eng::Reachability::FromRouteTables(c.v4, c.v6, upOnly(c.up)), c.expected) << c.name;
}

TEST(Reachability, ASetAnswerHoldsUntilReset) {
  eng::Reachability::Set(eng::NetworkReachability::NotReachable);
  EXPECT_EQ(eng::Reachability::internetReachability(), eng::NetworkReachability::NotReachable);
  eng::Reachability::Set(eng::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(eng::Reachability::internetReachability(), eng::NetworkReachability::ReachableViaCarrierDataNetwork);
  eng::Reachability::Reset();  // back to this machine's own tables: whatever they say, a valid answer
  // Carrier data is not among the accepted answers, so this also proves that the value set before
  // is gone.
  const auto machine = eng::Reachability::internetReachability();
  EXPECT_TRUE(machine == eng::NetworkReachability::NotReachable ||
              machine == eng::NetworkReachability::ReachableViaLocalAreaNetwork);
}
