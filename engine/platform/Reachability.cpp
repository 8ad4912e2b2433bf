#include "engine/platform/Reachability.h"

#include <optional>
#include <sstream>

#include "engine/core/ReadWholeFile.h"

namespace eng {
namespace {

std::optional<NetworkReachability>& Forced() {
  static std::optional<NetworkReachability> value;
  return value;
}

// Kernel tables of a desktop are a few kilobytes; anything past this limit is not read.
std::string ReadSmallFile(const std::string& path) {
  std::string problem;
  return ReadWholeFile(path, 1u << 20, problem).value_or(std::string());
}

bool InterfaceIsUp(const std::string& name) {
  if (name.empty() || name == "lo" || name.find('/') != std::string::npos || name[0] == '.') return false;
  std::string state = ReadSmallFile("/sys/class/net/" + name + "/operstate");
  while (!state.empty() && (state.back() == '\n' || state.back() == ' ')) state.pop_back();
  // Tunnels and some virtual links report "unknown" while they carry traffic.
  return state == "up" || state == "unknown";
}

}  // namespace

NetworkReachability Reachability::FromRouteTables(std::string_view ipv4Routes, std::string_view ipv6Routes,
                                                  const std::function<bool(const std::string&)>& interfaceUp) {
  // IPv4: "Iface Destination Gateway Flags ..." with hexadecimal fields; the default route has the
  // destination 00000000 and the up flag (1).
  std::istringstream v4{std::string(ipv4Routes)};
  std::string line;
  std::getline(v4, line);  // header
  while (std::getline(v4, line)) {
    std::istringstream fields(line);
    std::string iface, destination, gateway, flags, refcnt, use, metric, mask;
    if (!(fields >> iface >> destination >> gateway >> flags >> refcnt >> use >> metric >> mask)) continue;
    unsigned long f = std::strtoul(flags.c_str(), nullptr, 16);
    if (destination == "00000000" && mask == "00000000" && (f & 1u) && interfaceUp(iface))
      return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  // IPv6: "destination prefix-length source source-length next-hop metric refcnt use flags iface".
  std::istringstream v6{std::string(ipv6Routes)};
  while (std::getline(v6, line)) {
    std::istringstream fields(line);
    std::string destination, prefix, source, sourcePrefix, next, metric, refcnt, use, flags, iface;
    if (!(fields >> destination >> prefix >> source >> sourcePrefix >> next >> metric >> refcnt >> use >> flags >>
          iface))
      continue;
    unsigned long f = std::strtoul(flags.c_str(), nullptr, 16);
    const bool everyAddress = destination == std::string(32, '0') && prefix == "00";
    const bool rejected = (f & 0x0200u) != 0;  // a "reject" (unreachable) route
    if (everyAddress && !rejected && (f & 1u) && iface != "lo" && interfaceUp(iface))
      return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  return NetworkReachability::NotReachable;
}

NetworkReachability Reachability::internetReachability() {
  if (Forced()) return *Forced();
  return FromRouteTables(ReadSmallFile("/proc/net/route"), ReadSmallFile("/proc/net/ipv6_route"), InterfaceIsUp);
}
void Reachability::Set(NetworkReachability value) {
  Forced() = value;
}
void Reachability::Reset() {
  Forced().reset();
}

}  // namespace eng
