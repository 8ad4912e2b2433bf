#pragma once
// PNG (or any SDL_image format) textures loaded once per path for one device. A path that failed to
// load is remembered, logged once, and answers null for the rest of the run.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace eng {

class RenderDevice;

class TextureCache {
 public:
  // Owned by the device (RenderDevice::Textures); the device outlives it.
  explicit TextureCache(RenderDevice& device);

  // The texture at path, loaded with IMG_Load on the first call. Null when the file is missing or
  // unreadable (logged once with the path and the reason).
  std::shared_ptr<Texture> Get(const std::string& path);
  // Number of paths tried so far, loaded or not.
  size_t size() const { return _byPath.size(); }
  // Drops every entry; textures still held elsewhere stay valid.
  void Clear() { _byPath.clear(); }

 private:
  RenderDevice& _device;
  std::unordered_map<std::string, std::shared_ptr<Texture>> _byPath;
};

}  // namespace eng
