/*
 * Keeps one shared, ordered list of layer names and turns a name into its signed distance from
 * "Default". Lookups search the current list, so SetLayers affects the next call, while values
 * fetched earlier keep the old order.
 */
#include "engine/ui/SortingLayers.h"

#include <algorithm>
#include <cassert>
#include <set>

#include "engine/core/Log.h"

namespace eng {

namespace {
struct State {
  std::vector<std::string> names{"Default", "UI"};
  std::set<std::string> warned;
};
State& S() {
  static State s;
  return s;
}
int IndexOf(const std::string& name) {
  auto& n = S().names;
  auto it = std::find(n.begin(), n.end(), name);
  return it == n.end() ? -1 : static_cast<int>(it - n.begin());
}
}  // namespace

const std::vector<std::string>& SortingLayers::names() {
  return S().names;
}

void SortingLayers::SetLayers(std::vector<std::string> names) {
  bool hasDefault = std::find(names.begin(), names.end(), "Default") != names.end();
  assert(hasDefault && "SortingLayers::SetLayers: the list must hold \"Default\"");
  // A list without "Default" is refused and the old one stays, because Value subtracts the index
  // of "Default".
  if (!hasDefault) return;
  S().names = std::move(names);
}

bool SortingLayers::Exists(const std::string& name) {
  return IndexOf(name) >= 0;
}

int SortingLayers::Value(const std::string& name) {
  int i = IndexOf(name);
  if (i < 0) {
    if (S().warned.insert(name).second)
      Debug::LogWarning("SortingLayers: no sorting layer is named \"" + name +
                        "\"; drawing it on \"Default\"");
    return 0;
  }
  // With {"Back", "Default", "UI"}, "Back" gives 0 - 1 = -1 and "UI" gives 1.
  return i - IndexOf("Default");
}

}  // namespace eng
