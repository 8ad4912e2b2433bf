/*
 * Picks a concrete device for the requested backend and holds the helpers that devices share:
 * checking indices and texture sizes, converting surfaces and saving PNGs. The helpers log
 * failures and report them through their return value. The texture and glyph caches are made on
 * first request, each bound to this device.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>

#include "engine/core/Log.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/NullDevice.h"
#include "engine/render/SdlWindowDevice.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/render/TextureCache.h"

namespace eng {

RenderDevice::RenderDevice() = default;
// Defined where both cache headers are included, so the caches' full types are known when they are
// destroyed.
RenderDevice::~RenderDevice() = default;

std::unique_ptr<RenderDevice> RenderDevice::Create(RenderBackend backend, int width, int height,
                                                   const std::string& title) {
  switch (backend) {
    case RenderBackend::None:
      return std::make_unique<NullDevice>(width, height);
    case RenderBackend::Window:
      if (auto window = SdlWindowDevice::Create(width, height, title)) return window;
      Debug::LogWarning("No window could be opened; drawing off-screen with the software device");
      [[fallthrough]];
    case RenderBackend::Software:
      return SoftwareDevice::Create(width, height);
  }
  // Reached only for a value outside the three enumerators.
  return nullptr;
}

// Stops at the first bad index. An empty list is valid. A bad batch trips the assert in debug
// builds; with asserts compiled out it is logged and false tells the caller to skip it.
bool RenderDevice::CheckIndices(std::span<const Vertex> vertices, std::span<const int> indices) {
  bool valid = indices.size() % 3 == 0;
  for (size_t k = 0; valid && k < indices.size(); ++k) {
    valid = indices[k] >= 0 && static_cast<size_t>(indices[k]) < vertices.size();
  }
  if (!valid) {
    assert(false && "DrawGeometry: pass three indices per triangle, each below the vertex count");
    Debug::LogError("DrawGeometry skipped: indices out of range or not a multiple of three");
  }
  return valid;
}

bool RenderDevice::WritePng(SDL_Surface* frame, const std::string& path) {
  if (IMG_SavePNG(frame, path.c_str()) != 0) {
    Debug::LogError("Could not save the frame as PNG to " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

// The result is a new surface that the caller must free, even when the input was already ARGB8888;
// the input stays the caller's. Null comes back for null input, without a log, and for a failed
// conversion.
SDL_Surface* RenderDevice::ToArgb(SDL_Surface* pixels) {
  if (!pixels) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) Debug::LogError(std::string("Texture conversion failed: ") + SDL_GetError());
  return argb;
}

bool RenderDevice::CheckTextureSize(int width, int height) {
  if (width > 0 && height > 0) return true;
  Debug::LogError("A texture needs a positive size, got " + std::to_string(width) + "x" +
                  std::to_string(height));
  return false;
}

TextureCache& RenderDevice::textures() {
  if (!_textures) _textures = std::make_unique<TextureCache>(*this);
  return *_textures;
}

GlyphCache& RenderDevice::glyphs() {
  if (!_glyphs) _glyphs = std::make_unique<GlyphCache>(*this);
  return *_glyphs;
}

// The default for a device that does not override it: no pixels to read, and argb is emptied so
// that no earlier frame remains in it.
bool RenderDevice::ReadFrame(std::vector<uint32_t>& argb) {
  argb.clear();
  return false;
}

}  // namespace eng
