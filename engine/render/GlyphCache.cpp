/*
 * Turns text into textured quads, rasterising glyphs on demand. Measure and Draw both go through
 * LayOut, which resolves the usable fonts and fetches each glyph; a cache miss rasterises it and
 * packs it into an atlas page. Glyphs refer to faces and pages by index, so faces are only ever
 * appended, and pages are dropped only together with the glyphs.
 */
#include "engine/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Utf8.h"

namespace eng {

// Lives only within one Measure or Draw call. Its glyph pointers stay valid while later glyphs are
// added, because unordered_map never moves its elements; clearing _glyphs would end them.
struct GlyphCache::Layout {
  struct Line {
    int width = 0;  // pixels
    std::vector<const Glyph*> glyphs;
  };
  std::vector<Line> lines;
  int lineSkip = 0;  // pixels between line tops
  int height = 0;    // pixels of the whole block
};

GlyphCache::GlyphCache(RenderDevice& device) : _device(device), _chain{DEFAULT_LATIN_FONT, DEFAULT_CJK_FONT} {
  if (TTF_Init() != 0)
    Debug::LogError(std::string("Text drawing unavailable, SDL_ttf failed: ") + TTF_GetError());
}

GlyphCache::~GlyphCache() {
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& face : _faces) {
    if (face.font) TTF_CloseFont(face.font);
  }
  TTF_Quit();
}

void GlyphCache::SetFontChain(std::vector<std::string> paths) {
  _chain = std::move(paths);
  // Cached glyphs hold page indices and were chosen by the old fallback order, so both containers
  // go together. Items already in a draw list keep their page textures through their own shared
  // pointers. Open faces stay for reuse.
  _glyphs.clear();
  _pages.clear();
  _reportedNoFont = false;
}

int GlyphCache::FaceIndex(const std::string& path, int pixelSize) {
  for (size_t i = 0; i < _faces.size(); ++i) {
    if (_faces[i].pixelSize == pixelSize && _faces[i].path == path) return static_cast<int>(i);
  }
  TTF_Font* font = TTF_WasInit() ? TTF_OpenFont(path.c_str(), pixelSize) : nullptr;
  if (!font) {
    bool reported = std::any_of(_faces.begin(), _faces.end(), [&](const Face& f) { return f.path == path; });
    if (!reported) Debug::LogError("Font '" + path + "' could not be opened: " + TTF_GetError());
  }
  // A failed open is stored too, with a null font, so the file isn't tried again at this size on
  // every frame.
  _faces.push_back({path, pixelSize, font});
  return static_cast<int>(_faces.size() - 1);
}

// Puts the style's own font first, then the chain, leaving out unopened fonts and repeats. The
// front entry is the primary face, which sets line metrics and baseline.
std::vector<int> GlyphCache::Faces(const TextStyle& style) {
  int size = std::clamp(style.pixelSize, 1, 512);
  std::vector<int> faces;
  auto add = [&](const std::string& path) {
    int index = FaceIndex(path, size);
    if (_faces[static_cast<size_t>(index)].font &&
        std::find(faces.begin(), faces.end(), index) == faces.end()) {
      faces.push_back(index);
    }
  };
  if (!style.font.empty()) add(style.font);
  for (const auto& path : _chain) add(path);
  if (faces.empty() && !_reportedNoFont) {
    _reportedNoFont = true;
    Debug::LogError("No font of the chain could be opened; text is not drawn");
  }
  return faces;
}

// Packs bitmaps left to right on shelves, trying only the newest page. With 20x30 glyphs each
// takes 21x31, so 48 fill 1008 pixels and the 49th starts a new shelf at (0, 31). If the page is
// full, the first pass adds a blank one and the second pass places the glyph there; the size check
// above guarantees that it fits.
bool GlyphCache::Place(int width, int height, int& page, int& x, int& y) {
  constexpr int PAD = 1;  // keeps linear filtering from bleeding between neighbours
  if (width + PAD > ATLAS_SIZE || height + PAD > ATLAS_SIZE) return false;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!_pages.empty()) {
      Page& p = _pages.back();
      if (p.shelfX + width + PAD > ATLAS_SIZE) {  // next shelf
        p.shelfY += p.shelfHeight;
        p.shelfX = 0;
        p.shelfHeight = 0;
      }
      if (p.shelfY + height + PAD <= ATLAS_SIZE) {
        page = static_cast<int>(_pages.size() - 1);
        x = p.shelfX;
        y = p.shelfY;
        p.shelfX += width + PAD;
        p.shelfHeight = std::max(p.shelfHeight, height + PAD);
        return true;
      }
    }
    auto texture = _device.CreateBlankTexture(ATLAS_SIZE, ATLAS_SIZE);
    if (!texture) return false;
    _pages.push_back({std::move(texture)});
  }
  return false;
}

GlyphCache::Glyph GlyphCache::Rasterise(int faceIndex, char32_t codepoint, int primaryAscent) {
  Glyph g;
  TTF_Font* font = _faces[static_cast<size_t>(faceIndex)].font;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, static_cast<Uint32>(codepoint), &minX, &maxX, &minY, &maxY, &advance) == 0) {
    g.advance = advance;
  }
  // Lines up the baselines of different fonts: a primary ascent of 30 and a fallback ascent of 26
  // put the bitmap 4 pixels lower.
  g.top = primaryAscent - TTF_FontAscent(font);
  if (maxX <= minX || maxY <= minY) return g;  // blank: a space
  // Rendered in white so that the vertex colour alone decides the text colour, and one cached
  // glyph serves every colour.
  SDL_Surface* rendered =
      TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
  if (!rendered) return g;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return g;
  int page, x, y;
  // If placing or uploading fails, page stays -1 but the advance is kept, so the text leaves a
  // gap. That result is cached like any other.
  if (Place(argb->w, argb->h, page, x, y) &&
      _pages[static_cast<size_t>(page)].texture->Update(x, y, argb->w, argb->h, argb->pixels, argb->pitch)) {
    g.page = page;
    g.x = x;
    g.y = y;
    g.width = argb->w;
    g.height = argb->h;
  }
  SDL_FreeSurface(argb);
  return g;
}

const GlyphCache::Glyph& GlyphCache::GlyphFor(const std::vector<int>& faces, char32_t codepoint) {
  // The primary face index already stands for file and pixel size, and with a fixed chain it also
  // settles the fallbacks. Face 2 with code point 0x41 gives 0x200000041. faces must not be empty.
  uint64_t key = (static_cast<uint64_t>(faces.front()) << 32) | static_cast<uint64_t>(codepoint);
  if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
  int chosen = faces.front();
  for (int f : faces) {
    if (TTF_GlyphIsProvided32(_faces[static_cast<size_t>(f)].font, static_cast<Uint32>(codepoint))) {
      chosen = f;
      break;
    }
  }
  int primaryAscent = TTF_FontAscent(_faces[static_cast<size_t>(faces.front())].font);
  return _glyphs.emplace(key, Rasterise(chosen, codepoint, primaryAscent)).first->second;
}

bool GlyphCache::LayOut(std::string_view utf8, const TextStyle& style, Layout& out) {
  std::vector<int> faces = Faces(style);
  if (faces.empty()) return false;
  TTF_Font* primary = _faces[static_cast<size_t>(faces.front())].font;
  out.lineSkip = static_cast<int>(std::lround(TTF_FontLineSkip(primary) * std::max(style.lineSpacing, 0.0f)));
  // The first line exists before any character is read, so empty text still measures one line
  // high.
  out.lines.emplace_back();
  for (char32_t cp : DecodeUtf8(utf8)) {
    if (cp == '\n') {
      out.lines.emplace_back();
      continue;
    }
    if (cp == '\r') continue;
    if (cp == '\t') cp = ' ';
    const Glyph& g = GlyphFor(faces, cp);
    out.lines.back().glyphs.push_back(&g);
    out.lines.back().width += g.advance;
  }
  // The last line counts with its full font height rather than the skip: three lines with skip 20
  // and font height 24 make 64 pixels.
  out.height = out.lineSkip * static_cast<int>(out.lines.size() - 1) + TTF_FontHeight(primary);
  return true;
}

Vec2 GlyphCache::Measure(std::string_view utf8, const TextStyle& style) {
  Layout layout;
  if (!LayOut(utf8, style, layout)) return {};
  int widest = 0;
  for (const auto& line : layout.lines) widest = std::max(widest, line.width);
  // Uses the same clamp as Faces, so the scale matches the size really rasterised. A size of 0.5
  // at 50 pixels gives 0.01 units per pixel.
  float scale = style.size / static_cast<float>(std::clamp(style.pixelSize, 1, 512));
  return {static_cast<float>(widest) * scale, static_cast<float>(layout.height) * scale};
}

bool GlyphCache::Draw(DrawList& list, const DrawOrder& order, std::string_view utf8, const TextStyle& style,
                      const Transform2D& transform) {
  Layout layout;
  if (!LayOut(utf8, style, layout)) return false;
  float scale = style.size / static_cast<float>(std::clamp(style.pixelSize, 1, 512));
  float blockTop = 0;  // pixels above the origin, before the y flip
  if (style.vertical == VerticalAlign::Middle) blockTop = static_cast<float>(layout.height) * 0.5f;
  if (style.vertical == VerticalAlign::Bottom) blockTop = static_cast<float>(layout.height);
  Affine2D toWorld = transform.ToAffine();
  Color32 color = Color32::From(style.color);
  const float inv = 1.0f / static_cast<float>(ATLAS_SIZE);
  int currentPage = -1;
  for (size_t li = 0; li < layout.lines.size(); ++li) {
    const auto& line = layout.lines[li];
    float penX = 0;
    if (style.horizontal == HorizontalAlign::Center) penX = -static_cast<float>(line.width) * 0.5f;
    if (style.horizontal == HorizontalAlign::Right) penX = -static_cast<float>(line.width);
    float lineTop = static_cast<float>(li) * static_cast<float>(layout.lineSkip);
    for (const Glyph* g : line.glyphs) {
      if (g->page >= 0) {
        // An item has one texture, so a page change starts a new one. Blank glyphs never get here,
        // and text made only of spaces adds no item yet still returns true.
        if (g->page != currentPage) {
          currentPage = g->page;
          list.BeginItem(order, _pages[static_cast<size_t>(g->page)].texture, BlendMode::Alpha);
        }
        // Pixel offsets (y down from the block top) -> local units (y up from the origin).
        float x0 = penX * scale, x1 = (penX + static_cast<float>(g->width)) * scale;
        // With a 64 pixel block aligned to the middle, blockTop is 32; a glyph on the second line
        // at skip 20 with top 4 has its upper edge at 32 - 24 = 8 pixels above the origin.
        float top = lineTop + static_cast<float>(g->top);
        float y0 = (blockTop - top) * scale, y1 = (blockTop - top - static_cast<float>(g->height)) * scale;
        float u0 = static_cast<float>(g->x) * inv, u1 = static_cast<float>(g->x + g->width) * inv;
        float v0 = static_cast<float>(g->y) * inv, v1 = static_cast<float>(g->y + g->height) * inv;
        // The index is relative to the current item, so it restarts at 0 after a page change; the
        // next three corners follow it directly.
        int a = list.AddVertex(toWorld.Apply({x0, y0}), color, {u0, v0});
        list.AddVertex(toWorld.Apply({x1, y0}), color, {u1, v0});
        list.AddVertex(toWorld.Apply({x1, y1}), color, {u1, v1});
        list.AddVertex(toWorld.Apply({x0, y1}), color, {u0, v1});
        list.AddTriangle(a, a + 1, a + 2);
        list.AddTriangle(a, a + 2, a + 3);
      }
      penX += static_cast<float>(g->advance);
    }
  }
  return true;
}

}  // namespace eng
