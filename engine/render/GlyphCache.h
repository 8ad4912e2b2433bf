#pragma once
// Text drawing with SDL_ttf: UTF-8 in, glyph quads out. Each glyph is rasterised once per font,
// raster size and code point into an atlas texture and reused every frame after. A code point the
// primary font lacks is taken from the first fallback font that has it (the default chain is a
// Latin font, then a CJK font); one no font has draws the primary font's missing-glyph box.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Transform2D.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class RenderDevice;

class GlyphCache {
 public:
  static constexpr const char* DEFAULT_LATIN_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* DEFAULT_CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  static constexpr int ATLAS_SIZE = 1024;

  // Owned by the device (RenderDevice::Glyphs); the device outlives it.
  explicit GlyphCache(RenderDevice& device);
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // The primary font and its fallbacks, in lookup order. Drops the cached glyphs. A file that
  // cannot be opened is logged once and skipped.
  void SetFontChain(std::vector<std::string> paths);
  const std::vector<std::string>& fontChain() const { return _chain; }

  // Width of the widest line and height of the block, in world units.
  Vec2 Measure(std::string_view utf8, const TextStyle& style);
  float MeasureWidth(std::string_view utf8, const TextStyle& style) { return Measure(utf8, style).x; }

  // Appends the text at transform (the origin placed as the style's alignment says). Returns false
  // when no font could be opened (logged once), drawing nothing.
  bool Draw(DrawList& list, const DrawOrder& order, std::string_view utf8, const TextStyle& style,
            const Transform2D& transform);

  // Glyphs rasterised so far (each once), and atlas pages made.
  size_t glyphCount() const { return _glyphs.size(); }
  size_t pageCount() const { return _pages.size(); }

 private:
  struct Face {
    std::string path;
    int pixelSize;
    TTF_Font* font;  // null when the file could not be opened
  };
  struct Glyph {
    int page = -1;                            // -1: nothing to draw (blank or too large)
    int x = 0, y = 0, width = 0, height = 0;  // in the page
    int advance = 0;                          // pixels
    int top = 0;                              // pixels from the line top to the bitmap top
  };
  struct Page {
    std::shared_ptr<Texture> texture;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
  };
  struct Layout;

  int FaceIndex(const std::string& path, int pixelSize);
  // The chain for a style, as face indices; empty when no font opens.
  std::vector<int> Faces(const TextStyle& style);
  const Glyph& GlyphFor(const std::vector<int>& faces, char32_t codepoint);
  Glyph Rasterise(int face, char32_t codepoint, int primaryAscent);
  bool Place(int width, int height, int& page, int& x, int& y);
  bool LayOut(std::string_view utf8, const TextStyle& style, Layout& out);

  RenderDevice& _device;
  std::vector<std::string> _chain;
  std::vector<Face> _faces;
  std::unordered_map<uint64_t, Glyph> _glyphs;  // key: primary face index << 32 | code point
  std::vector<Page> _pages;
  bool _reportedNoFont = false;
};

}  // namespace eng
