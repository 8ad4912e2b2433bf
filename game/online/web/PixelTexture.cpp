/*
 * Stores colours in one flat array, bottom row first, and reads or writes them through two steps.
 * Warned first turns away a texture with no stored pixels, then Index clamps the coordinates and
 * gives the array position. Pixels() bypasses both steps, so its callers must keep within the
 * array themselves. ToPixelImage packs a separate copy, which later pixel changes do not reach.
 */
#include "game/online/web/PixelTexture.h"

#include "engine/render/Vertex.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

// A negative side becomes 0, which leaves the array empty even when the texture is readable.
PixelTexture::PixelTexture(std::string name, int width, int height, bool readable)
    : _name(std::move(name)), _width(std::max(0, width)), _height(std::max(0, height)), _readable(readable) {
  if (_readable)
    _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), eng::Color(0, 0, 0, 0));
}

// Also true for a readable texture with a side of 0. Callers must return then, since Index would
// clamp to an upper bound of -1.
bool PixelTexture::Warned() const {
  if (_readable && !_pixels.empty()) return false;
  eng::Debug::LogError("Texture '" + _name + "' is not readable");
  return true;
}

size_t PixelTexture::Index(int x, int y) const {
  const int cx = std::clamp(x, 0, _width - 1);
  const int cy = std::clamp(y, 0, _height - 1);
  return static_cast<size_t>(cy) * static_cast<size_t>(_width) + static_cast<size_t>(cx);
}

eng::Color PixelTexture::GetPixel(int x, int y) const {
  if (Warned()) return eng::Color(0, 0, 0, 0);
  return _pixels[Index(x, y)];
}

void PixelTexture::SetPixel(int x, int y, eng::Color color) {
  if (Warned()) return;
  _pixels[Index(x, y)] = color;
}

eng::Color PixelTexture::GetPixelBilinear(float u, float v) const {
  if (Warned()) return eng::Color(0, 0, 0, 0);
  // The half pixel puts sample points at pixel centres: with width 4, u = 0.5 gives 1.5, an even
  // blend of columns 1 and 2. A NaN or infinite coordinate counts as position 0.
  const float fx = std::isfinite(u) ? u * static_cast<float>(_width) - 0.5f : 0.0f;
  const float fy = std::isfinite(v) ? v * static_cast<float>(_height) - 0.5f : 0.0f;
  const float x0f = std::floor(fx);
  const float y0f = std::floor(fy);
  // Clamped before the conversion: a huge coordinate never overflows an int.
  const int x0 = static_cast<int>(std::clamp(x0f, -1.0f, static_cast<float>(_width)));
  const int y0 = static_cast<int>(std::clamp(y0f, -1.0f, static_cast<float>(_height)));
  const float tx = std::clamp(fx - x0f, 0.0f, 1.0f);
  const float ty = std::clamp(fy - y0f, 0.0f, 1.0f);
  // Index clamps the neighbours too: at u = 0 and width 4, x0 is -1 and both columns become 0, so
  // the edge colour comes out unblended.
  const eng::Color bottom = eng::Color::Lerp(_pixels[Index(x0, y0)], _pixels[Index(x0 + 1, y0)], tx);
  const eng::Color top = eng::Color::Lerp(_pixels[Index(x0, y0 + 1)], _pixels[Index(x0 + 1, y0 + 1)], tx);
  return eng::Color::Lerp(bottom, top, ty);
}

std::shared_ptr<eng::PixelImage> PixelTexture::ToPixelImage() const {
  // The size test matters because Pixels() lets callers resize the array.
  if (!_readable || _width <= 0 || _height <= 0 ||
      _pixels.size() != static_cast<size_t>(_width) * static_cast<size_t>(_height))
    return nullptr;
  auto image = std::make_shared<eng::PixelImage>();
  image->width = _width;
  image->height = _height;
  image->argb.reserve(_pixels.size());
  for (const eng::Color& c : _pixels) {
    const eng::Color32 b = eng::Color32::From(c);
    image->argb.push_back(static_cast<uint32_t>(b.a) << 24 | static_cast<uint32_t>(b.r) << 16 |
                          static_cast<uint32_t>(b.g) << 8 | b.b);
  }
  return image;
}
