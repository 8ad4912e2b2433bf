/*
 * Maps layer names to draw orders by linear search, and marks each change with a fresh version
 * number that LayerOrderCache compares before it trusts a stored order.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"

namespace eng {
namespace {
// The first number handed out is 1, so a new LayerOrderCache, which holds 0, misses on its first
// Get and looks the name up.
unsigned NextVersion() {
  static std::atomic<unsigned> counter{0};
  return ++counter;
}
}  // namespace

SortingLayers::SortingLayers() : _version(NextVersion()) {
  _layers.push_back({DEFAULT, 0});
}

void SortingLayers::Set(const std::string& name, int order) {
  _version = NextVersion();
  for (auto& layer : _layers) {
    if (layer.name == name) {
      layer.order = order;
      return;
    }
  }
  _layers.push_back({name, order});
}

bool SortingLayers::Has(std::string_view name) const {
  return std::any_of(_layers.begin(), _layers.end(), [&](const Layer& l) { return l.name == name; });
}

int SortingLayers::OrderOf(std::string_view name) const {
  for (const auto& layer : _layers) {
    if (layer.name == name) return layer.order;
  }
  std::string key(name);
  if (_reportedUnknown.insert(key).second) {
    Debug::LogWarning("Unknown sorting layer '" + key + "'; drawing on \"Default\"");
  }
  // The recursion stops after one step, because the constructor adds "Default" and no method
  // removes a layer.
  return OrderOf(DEFAULT);
}

std::vector<std::string> SortingLayers::names() const {
  std::vector<Layer> sorted = _layers;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Layer& a, const Layer& b) { return a.order < b.order; });
  std::vector<std::string> names;
  names.reserve(sorted.size());
  for (auto& l : sorted) names.push_back(l.name);
  return names;
}

}  // namespace eng
