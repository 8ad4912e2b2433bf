#pragma once
// Text measurement by the drawing layer's fonts, so layout sizes match what is drawn. Install with
// TextMeasurer::Set while the glyph cache (owned by its device) lives.
#include "engine/ui/TextMeasurer.h"

namespace eng {

class GlyphCache;

class GlyphTextMeasurer final : public TextMeasurer {
 public:
  explicit GlyphTextMeasurer(GlyphCache& glyphs) : _glyphs(glyphs) {}
  Vec2 Measure(std::string_view utf8, const std::string& font, float fontSize) override;

 private:
  GlyphCache& _glyphs;
};

}  // namespace eng
