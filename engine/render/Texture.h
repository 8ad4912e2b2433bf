#pragma once
// A texture that belongs to one device. A texture keeps its device's renderer alive, so a texture
// held by a cache or a queued draw item never refers to a destroyed renderer. On the window device
// it is an SDL texture, on the software device an ARGB8888 surface in memory, and on the null device
// it has a size but no pixels.
#include <memory>

struct SDL_Texture;
struct SDL_Surface;

namespace eng {

struct RendererOwner;  // the SDL renderer (and its window or surface) of a device

class Texture {
 public:
  // Takes ownership of handle (may be null on the null device).
  Texture(std::shared_ptr<RendererOwner> owner, SDL_Texture* handle, int width, int height);
  // A texture in memory; takes ownership of an ARGB8888 surface.
  explicit Texture(SDL_Surface* pixels);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return _width; }
  int height() const { return _height; }
  // The SDL texture of the window device; null elsewhere.
  SDL_Texture* handle() const { return _handle; }
  // The ARGB8888 pixels of a software device texture; null elsewhere.
  SDL_Surface* pixels() const { return _pixels; }

  // Replaces a region with ARGB8888 pixels. Returns false (logged) when the region leaves the
  // texture or the upload fails; a no-op returning true on the null device.
  bool Update(int x, int y, int width, int height, const void* argbPixels, int pitch);

 private:
  std::shared_ptr<RendererOwner> _owner;
  SDL_Texture* _handle = nullptr;
  SDL_Surface* _pixels = nullptr;
  int _width;
  int _height;
};

}  // namespace eng
