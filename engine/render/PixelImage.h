#pragma once
// Pixels made at run time (a downloaded picture), kept in memory: width x height ARGB8888 values,
// row by row from the top. A drawer turns it into a texture of its own device when it is drawn.
#include <cstdint>
#include <vector>

namespace eng {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;

  bool IsValid() const {
    return width > 0 && height > 0 && argb.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
  }
};

}  // namespace eng
