/*
 * Draws frames on the CPU into one ARGB8888 surface that the device owns from Create until its
 * destructor. Begin resets the clip and fills the surface, and DrawGeometry then splits each
 * batch's rows among the workers, which blend straight into it. The clip is kept in _clip rather
 * than on the surface, and reads take pixels directly from memory, so a frame can be read at any
 * point between draws.
 */
#include "engine/render/SoftwareDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/SoftwareRasterizer.h"

namespace eng {

std::unique_ptr<SoftwareDevice> SoftwareDevice::Create(int width, int height, int threads) {
  if (width <= 0 || height <= 0) {
    Debug::LogError("Software device needs a positive size, got " + std::to_string(width) + "x" +
                    std::to_string(height));
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Debug::LogError(std::string("Software device surface failed: ") + SDL_GetError());
    return nullptr;
  }
  // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into 1; 16
  // cores give 8.
  if (threads <= 0) threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  // More threads than rows would leave some with nothing to fill: a surface 2 rows high gets at
  // most 2.
  return std::unique_ptr<SoftwareDevice>(new SoftwareDevice(surface, std::min(threads, height)));
}

SoftwareDevice::SoftwareDevice(SDL_Surface* surface, int threads)
    : _surface(surface),
      _width(surface->w),
      _height(surface->h),
      _clip{0, 0, surface->w, surface->h},
      _workers(std::make_unique<BandWorkers>(threads)) {}

SoftwareDevice::~SoftwareDevice() {
  SDL_FreeSurface(_surface);
}

void SoftwareDevice::Begin(Color clearColor) {
  _clip = {0, 0, _width, _height};
  Color32 c = Color32::From(clearColor);
  // Each channel is widened before its shift, as 255 << 24 does not fit a signed int. Opaque red
  // packs to 0xFFFF0000.
  SDL_FillRect(_surface, nullptr, (Uint32{c.a} << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b);
}

void SoftwareDevice::DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices,
                                  const Texture* texture, BlendMode blend) {
  if (vertices.empty() || indices.empty()) return;
  if (!CheckIndices(vertices, indices)) return;
  // SDL gives the pitch in bytes, while the rasterizer steps in 4-byte pixels.
  RasterTarget target{static_cast<uint32_t*>(_surface->pixels), _width, _height, _surface->pitch / 4, _clip};
  RasterTexture tex;
  const RasterTexture* texPtr = nullptr;
  // A texture without CPU pixels is drawn as if there were none, with the vertex colours alone.
  if (texture && texture->pixels()) {
    SDL_Surface* s = texture->pixels();
    tex = {static_cast<const uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
    texPtr = &tex;
  }
  const int bands = _workers->bands();
  // Interleaved rows balance the threads wherever on the screen the triangles are.
  _workers->Run([&](int band) {
    // With 4 bands, band 1 fills rows 1, 5, 9 and so on. No two bands write the same row, so the
    // pixels need no lock, and each band takes the triangles in index order, so overlaps blend
    // alike for any thread count.
    RasterTarget part = target;
    part.rowStep = bands;
    part.rowPhase = band;
    RasterizeTriangles(part, vertices, indices, texPtr, blend);
  });
}

void SoftwareDevice::SetClip(std::optional<PixelRect> clip) {
  if (!clip) {
    _clip = {0, 0, _width, _height};
    return;
  }
  // Cuts the clip down to the surface, because the rasterizer relies on it to stay within the
  // pixel memory. On a surface 100 wide, x -10 with width 30 becomes x 0 with width 20. Clamping
  // the far edges from x0 and y0 keeps the size from going negative.
  int x0 = std::clamp(clip->x, 0, _width), y0 = std::clamp(clip->y, 0, _height);
  int x1 = std::clamp(clip->x + std::max(clip->width, 0), x0, _width);
  int y1 = std::clamp(clip->y + std::max(clip->height, 0), y0, _height);
  _clip = {x0, y0, x1 - x0, y1 - y0};
}

Color SoftwareDevice::ReadPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
  uint32_t p =
      static_cast<const uint32_t*>(_surface->pixels)[static_cast<ptrdiff_t>(y) * (_surface->pitch / 4) + x];
  return Color32{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                 static_cast<uint8_t>(p >> 24)}
      .ToColor();
}

bool SoftwareDevice::SavePng(const std::string& path) {
  return WritePng(_surface, path);
}

bool SoftwareDevice::ReadFrame(std::vector<uint32_t>& argb) {
  argb.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height));
  const auto* pixels = static_cast<const uint32_t*>(_surface->pixels);
  const size_t stride = static_cast<size_t>(_surface->pitch / 4);
  // Copies row by row, since the surface's rows may be padded while the output's are not.
  for (int y = 0; y < _height; ++y)
    std::copy_n(pixels + static_cast<size_t>(y) * stride, _width, argb.begin() + static_cast<ptrdiff_t>(y) * _width);
  return true;
}

std::shared_ptr<Texture> SoftwareDevice::CreateTexture(SDL_Surface* pixels) {
  SDL_Surface* argb = ToArgb(pixels);
  // The converted surface is handed to the Texture, so it is not freed here.
  return argb ? std::make_shared<Texture>(argb) : nullptr;
}

std::shared_ptr<Texture> SoftwareDevice::CreateBlankTexture(int width, int height) {
  if (!CheckTextureSize(width, height)) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    Debug::LogError(std::string("Texture creation failed: ") + SDL_GetError());
    return nullptr;
  }
  SDL_FillRect(s, nullptr, 0);
  return std::make_shared<Texture>(s);
}

}  // namespace eng
