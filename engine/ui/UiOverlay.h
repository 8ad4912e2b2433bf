#pragma once
// Puts the UI into the frame's drawing: world-space canvases are drawn right after the renderers of
// the screen camera they are seen through (Canvas::worldCamera), so later cameras and screen-space
// UI cover them; screen-space canvases are drawn after every camera, on top of everything. The
// commands are the UI system's for this frame, built before the first camera draws.
//
// World-space canvases seen by a camera drawing into an image are not drawn into the image.
#include <memory>

#include "engine/render/RenderOverlay.h"
#include "engine/ui/UiDrawer.h"

namespace eng {

class RenderSystem;
class UiSystem;

class UiOverlay final : public RenderOverlay {
 public:
  // Both systems must outlive the overlay. Without a render device nothing is drawn.
  UiOverlay(UiSystem& ui, RenderSystem& render);
  ~UiOverlay() override;
  UiOverlay(const UiOverlay&) = delete;
  UiOverlay& operator=(const UiOverlay&) = delete;

  // See UiDrawer::SetSpriteLookup.
  void SetSpriteLookup(UiDrawer::SpriteLookup lookup);

  void BeforeDraw() override;
  void DrawOverCamera(const Camera& camera, const CameraView& view, RenderDevice& target) override;
  void DrawOverScreen(RenderDevice& screen) override;

 private:
  UiSystem& _ui;
  RenderSystem& _render;
  std::unique_ptr<UiDrawer> _drawer;  // null without a device
};

}  // namespace eng
