/*
 * Answers from the map when the path is known, and otherwise decodes the file and has the device
 * make a texture from it.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace eng {

TextureCache::TextureCache(RenderDevice& device) : _device(device) {}

std::shared_ptr<Texture> TextureCache::Get(const std::string& path) {
  if (auto it = _byPath.find(path); it != _byPath.end()) return it->second;
  std::shared_ptr<Texture> texture;
  if (SDL_Surface* surface = IMG_Load(path.c_str())) {
    texture = _device.CreateTexture(surface);
    SDL_FreeSurface(surface);
  } else {
    Debug::LogError("Texture '" + path + "' could not be loaded: " + IMG_GetError());
  }
  // A null is stored too, so a failed path is not tried again until Clear.
  _byPath.emplace(path, texture);
  return texture;
}

}  // namespace eng
