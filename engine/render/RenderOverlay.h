#pragma once
// Something drawn by the render system on top of its renderers, without being a renderer: the UI.
// Within one drawing step the calls come in this order: BeforeDraw once, then DrawOverCamera for each
// camera that draws (in ascending depth, image cameras first, after its renderers and before its
// post-draw hooks), then DrawOverScreen once, before the frame is presented. Nothing is called when
// the render system has no device.
#include "engine/render/CameraView.h"

namespace eng {

class Camera;
class RenderDevice;

class RenderOverlay {
 public:
  virtual ~RenderOverlay() = default;
  virtual void BeforeDraw() {}
  // target is the screen's device, or the canvas of the camera's target image.
  virtual void DrawOverCamera(const Camera& /*camera*/, const CameraView& /*view*/,
                              RenderDevice& /*target*/) {}
  virtual void DrawOverScreen(RenderDevice& /*screen*/) {}
};

}  // namespace eng
