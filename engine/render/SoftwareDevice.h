#pragma once
// Headless drawing into an off-screen ARGB8888 surface with SDL's software renderer. Needs no video
// driver and never waits, so a headless run goes as fast as it can draw.
#include <memory>

#include "engine/render/SdlRendererDevice.h"

namespace eng {

class SoftwareDevice : public SdlRendererDevice {
 public:
  // Returns null (logged) when the surface or renderer cannot be made, or the size is not positive.
  static std::unique_ptr<SoftwareDevice> Create(int width, int height);

  RenderBackend Backend() const override { return RenderBackend::Software; }
  void Present() override;
  void SetVSync(bool) override {}

 private:
  SoftwareDevice(std::shared_ptr<RendererOwner> owner, int width, int height);
};

}  // namespace eng
