#pragma once
// An off-screen image a camera draws into (Camera::targetTexture) and that sprites or UI show
// elsewhere: a figure filmed by its own camera into a window of the menu. The camera's frame is drawn
// by the software rasterizer into the image's own canvas, then copied into one texture of the
// running device, which stays the same texture from frame to frame.
#include <memory>

#include "engine/core/Asset.h"

namespace eng {

class SoftwareDevice;
class Texture;

class RenderImage : public Asset {
  ENG_TYPE(RenderImage, Asset)

  int width = 256;  // pixels; both must be positive for the image to be drawn
  int height = 256;

  void Fields(FieldVisitor& v) {
    v("width", width);
    v("height", height);
  }

  RenderImage();
  ~RenderImage() override;

  // The last frame drawn into the image, as a texture of the running device; null before the first
  // frame is drawn or after the device that made it is gone.
  std::shared_ptr<Texture> texture() const { return _texture; }
  // Frames drawn into the image so far.
  uint64_t framesDrawn() const { return _frames; }
  // The canvas of the last frame (pixels can be read from it); null before the first frame.
  SoftwareDevice* canvas() const { return _canvas.get(); }

 private:
  friend class RenderSystem;
  std::unique_ptr<SoftwareDevice> _canvas;
  std::shared_ptr<Texture> _texture;
  uint64_t _deviceId = 0;  // the render system whose device made _texture
  uint64_t _frames = 0;
  bool _reportedSize = false;
};

}  // namespace eng
