#pragma once
// A device that draws through an SDL_Renderer with SDL_RenderGeometryRaw: the window device, on an
// accelerated renderer or SDL's software one.
#include <memory>

#include "engine/render/RenderDevice.h"
#include "engine/render/RendererOwner.h"

namespace eng {

class SdlRendererDevice : public RenderDevice {
 public:
  int width() const override { return _width; }
  int height() const override { return _height; }
  void Begin(Color clearColor) override;
  void DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture,
                    BlendMode blend) override;
  void SetClip(std::optional<PixelRect> clip) override;
  Color ReadPixel(int x, int y) override;
  bool SavePng(const std::string& path) override;
  bool ReadFrame(std::vector<uint32_t>& argb) override;
  std::shared_ptr<Texture> CreateTexture(SDL_Surface* pixels) override;
  std::shared_ptr<Texture> CreateBlankTexture(int width, int height) override;

 protected:
  // owner must hold a live renderer.
  SdlRendererDevice(std::shared_ptr<RendererOwner> owner, int width, int height);
  // A copy of the drawn frame in ARGB8888; null (logged) on failure. The caller frees it.
  virtual SDL_Surface* CopyFrame();

  std::shared_ptr<RendererOwner> _owner;
  int _width;
  int _height;
};

}  // namespace eng
