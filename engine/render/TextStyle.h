#pragma once
// How a piece of text looks. Sizes are in world units; glyphs are rasterised once at pixelSize and
// scaled, so one cached glyph serves every size drawn from it.
#include <string>

#include "engine/core/Math.h"

namespace eng {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 1;      // world units per em (about the height of a capital plus descender)
  int pixelSize = 32;  // raster size of the cached glyphs, pixels per em
  Color color = Color::White();
  HorizontalAlign horizontal = HorizontalAlign::Left;  // of each line about the origin
  VerticalAlign vertical = VerticalAlign::Top;         // of the whole block about the origin
  float lineSpacing = 1;                               // multiplies the font's line distance
  std::string font;                                    // primary font file; empty: the cache's first font
};

}  // namespace eng
