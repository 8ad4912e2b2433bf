#pragma once
// A device that draws nothing, for logic-only runs and most tests. Textures made here have a size
// and no pixels; text is still measured.
#include "engine/render/RenderDevice.h"

namespace eng {

class NullDevice : public RenderDevice {
 public:
  NullDevice(int width, int height);

  RenderBackend backend() const override { return RenderBackend::None; }
  int width() const override { return _width; }
  int height() const override { return _height; }
  void Begin(Color) override {}
  void DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture,
                    BlendMode blend) override;
  void SetClip(std::optional<PixelRect>) override {}
  void Present() override {}
  void SetVSync(bool) override {}
  Color ReadPixel(int, int) override { return Color::Clear(); }
  bool SavePng(const std::string& path) override;
  std::shared_ptr<Texture> CreateTexture(SDL_Surface* pixels) override;
  std::shared_ptr<Texture> CreateBlankTexture(int width, int height) override;

  // Triangles submitted since construction, for tests that count work without pixels.
  long trianglesDrawn() const { return _triangles; }

 private:
  int _width;
  int _height;
  long _triangles = 0;
};

}  // namespace eng
