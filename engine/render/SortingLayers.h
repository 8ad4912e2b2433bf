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
  std::vector<std::string> names() const;
  // Changes whenever a layer is added or moved, so callers may cache OrderOf answers; unique across
  // every SortingLayers of the run, so a cache never mistakes one set of layers for another.
  unsigned version() const { return _version; }

  static constexpr const char* DEFAULT = "Default";

 private:
  struct Layer {
    std::string name;
    int order;
  };
  std::vector<Layer> _layers;
  mutable std::unordered_set<std::string> _reportedUnknown;
  unsigned _version;
};

// One layer name's order, looked up again only when the name or the layers change: what a renderer
// keeps so that sorting costs no string search per frame.
class LayerOrderCache {
 public:
  int Get(const SortingLayers& layers, const std::string& name) {
    if (_version != layers.version() || _name != name) {
      _version = layers.version();
      _name = name;
      _order = layers.OrderOf(name);
    }
    return _order;
  }

 private:
  std::string _name;
  unsigned _version = 0;
  int _order = 0;
};

}  // namespace eng
