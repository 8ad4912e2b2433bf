#pragma once
// Headless drawing into an off-screen ARGB8888 surface with the engine's own triangle filler
// (SoftwareRasterizer), several times faster than SDL's software renderer on rotated, textured
// and translucent triangles. Needs no video driver and never waits, so a headless run goes as fast
// as it can draw.
#include <memory>

#include "engine/render/BandWorkers.h"
#include "engine/render/RenderDevice.h"

namespace eng {

class SoftwareDevice : public RenderDevice {
 public:
  // Returns null (logged) when the surface cannot be made or the size is not positive. threads: how
  // many threads fill triangles (0: one per core, at most 8); the picture is the same for any count.
  static std::unique_ptr<SoftwareDevice> Create(int width, int height, int threads = 0);
  ~SoftwareDevice() override;

  RenderBackend backend() const override { return RenderBackend::Software; }
  int width() const override { return _width; }
  int height() const override { return _height; }
  void Begin(Color clearColor) override;
  void DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture,
                    BlendMode blend) override;
  void SetClip(std::optional<PixelRect> clip) override;
  void Present() override {}
  void SetVSync(bool) override {}
  Color ReadPixel(int x, int y) override;
  bool SavePng(const std::string& path) override;
  bool ReadFrame(std::vector<uint32_t>& argb) override;
  std::shared_ptr<Texture> CreateTexture(SDL_Surface* pixels) override;
  std::shared_ptr<Texture> CreateBlankTexture(int width, int height) override;

  // The frame's pixels, for tools that read the whole image.
  const SDL_Surface* surface() const { return _surface; }

 private:
  SoftwareDevice(SDL_Surface* surface, int threads);

  SDL_Surface* _surface;
  int _width;
  int _height;
  PixelRect _clip;
  std::unique_ptr<BandWorkers> _workers;
};

}  // namespace eng
