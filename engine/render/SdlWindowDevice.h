#pragma once
// Drawing onto a window: an accelerated renderer where the machine has one, SDL's software
// renderer on the window surface otherwise.
#include <memory>
#include <string>

#include "engine/render/SdlRendererDevice.h"

namespace eng {

class SdlWindowDevice : public SdlRendererDevice {
 public:
  // Initialises SDL video for as long as the device lives. Returns null (logged) when no window
  // can be opened.
  static std::unique_ptr<SdlWindowDevice> Create(int width, int height, const std::string& title,
                                                 bool vsync = false);

  RenderBackend backend() const override { return RenderBackend::Window; }
  void Present() override;
  void SetVSync(bool enabled) override;
  // True when the renderer is hardware accelerated.
  bool accelerated() const { return _accelerated; }

 private:
  SdlWindowDevice(std::shared_ptr<RendererOwner> owner, int width, int height, bool accelerated);
  bool _accelerated;
};

}  // namespace eng
