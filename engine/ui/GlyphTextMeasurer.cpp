/*
 * Measures text through the glyph cache, turning the font name "default" into an empty style font
 * first.
 */
#include "engine/ui/GlyphTextMeasurer.h"

#include "engine/render/GlyphCache.h"

namespace eng {

Vec2 GlyphTextMeasurer::Measure(std::string_view utf8, const std::string& font, float fontSize) {
  TextStyle style;
  style.size = fontSize;
  style.font = font == "default" ? std::string() : font;
  return _glyphs.Measure(utf8, style);
}

}  // namespace eng
