#pragma once
// Named sorting layers with an order: items on a layer with a lower order draw first. "Default"
// always exists with order 0. Content defines the others once at start-up.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace eng {

class SortingLayers {
 public:
  SortingLayers();

  // Adds a layer, or moves an existing one to a new order.
  void Set(const std::string& name, int order);
  bool Has(std::string_view name) const;
  // The order of the named layer. An unknown name is a content error: it is logged once per name
  // and answers the order of "Default".
  int OrderOf(std::string_view name) const;
  // Layer names in drawing order (ties in the order they were added).
  std::vector<std::string> Names() const;

  static constexpr const char* DEFAULT = "Default";

 private:
  struct Layer {
    std::string name;
    int order;
  };
  std::vector<Layer> _layers;
  mutable std::unordered_set<std::string> _reportedUnknown;
};

}  // namespace eng
