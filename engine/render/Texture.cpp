/*
 * Releases SDL resources in dependency order and writes pixel regions into whichever storage a
 * texture has: a surface in memory, an SDL texture, or none.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RendererOwner.h"

namespace eng {

// The renderer goes before the surface or window it draws to, and the video subsystem is shut down
// last.
RendererOwner::~RendererOwner() {
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  if (window) SDL_DestroyWindow(window);
  if (videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Texture::Texture(std::shared_ptr<RendererOwner> owner, SDL_Texture* handle, int width, int height)
    : _owner(std::move(owner)), _handle(handle), _width(width), _height(height) {}

Texture::Texture(SDL_Surface* pixels)
    : _pixels(pixels), _width(pixels ? pixels->w : 0), _height(pixels ? pixels->h : 0) {}

// The _owner member is released after this body has run, so the renderer still exists while its
// texture is destroyed.
Texture::~Texture() {
  if (_handle) SDL_DestroyTexture(_handle);
  if (_pixels) SDL_FreeSurface(_pixels);
}

bool Texture::Update(int x, int y, int width, int height, const void* argbPixels, int pitch) {
  // Subtracting from the texture size, instead of adding to x or y, keeps huge arguments from
  // overflowing the test.
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x > _width - width || y > _height - height) {
    Debug::LogError("Texture update outside the texture: " + std::to_string(width) + "x" +
                    std::to_string(height) + " at " + std::to_string(x) + "," + std::to_string(y));
    return false;
  }
  if (_pixels) {
    auto* src = static_cast<const uint8_t*>(argbPixels);
    auto* dst = static_cast<uint8_t*>(_pixels->pixels) + y * _pixels->pitch + x * 4;
    // Rows are copied singly because the two pitches, both in bytes, may differ.
    for (int row = 0; row < height; ++row)
      std::memcpy(dst + row * _pixels->pitch, src + row * pitch, width * 4);
    return true;
  }
  if (!_handle) return true;
  SDL_Rect r{x, y, width, height};
  if (SDL_UpdateTexture(_handle, &r, argbPixels, pitch) != 0) {
    Debug::LogError(std::string("Texture update failed: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace eng
