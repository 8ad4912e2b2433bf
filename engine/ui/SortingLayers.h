#pragma once
// The project's sorting layers, drawn in list order. A layer's value is its position relative to
// "Default" (layers listed before "Default" have negative values), as canvases and the full-screen
// registry compare them.
#include <string>
#include <vector>

namespace eng {

class SortingLayers {
 public:
  // "Default", "UI" unless SetLayers gave others. The list must hold "Default".
  static const std::vector<std::string>& names();
  static void SetLayers(std::vector<std::string> names);
  // The value of a layer; an unknown name reads as "Default" (0), with one warning per name.
  static int Value(const std::string& name);
  static bool Exists(const std::string& name);
};

}  // namespace eng
