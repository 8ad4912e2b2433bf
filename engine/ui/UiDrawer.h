#pragma once
// Draws the canvases' commands onto a drawing device, on top of whatever the frame drew before:
// meshes as textured or coloured triangles, texts through the device's glyph cache (Chinese from
// the fallback font). Screen-space commands map UI world units (pixels, y up) straight onto the
// device and honour their masks' clip boxes; world-space commands go through the world camera
// (unclipped). Call inside the device's frame (after Begin, before Present).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

class RenderDevice;
class Texture;
struct PixelImage;

class UiDrawer final : public UiRenderer {
 public:
  using SpriteLookup = std::function<const Sprite*(const std::string& name)>;

  // The device must outlive the drawer.
  explicit UiDrawer(RenderDevice& device);
  ~UiDrawer() override;  // takes its sprite sizes back from Image
  UiDrawer(const UiDrawer&) = delete;
  UiDrawer& operator=(const UiDrawer&) = delete;

  // How images' sprite names become sprites (their texture and region). A name the lookup does
  // not know draws the image in its colour alone. Also gives Image::SetNativeSize the sizes.
  void SetSpriteLookup(SpriteLookup lookup);
  // The camera world-space canvases are seen through; without one they are not drawn.
  void SetWorldCamera(const CameraView* camera) { _worldCamera = camera; }

  void DrawUi(const std::vector<UiDrawCommand>& commands) override;
  // Draws, in their order, only the commands `which` accepts; world-space ones through worldCamera
  // (not drawn when it is null).
  using Filter = std::function<bool(const UiDrawCommand&)>;
  void DrawSome(const std::vector<UiDrawCommand>& commands, const Filter& which,
                const CameraView* worldCamera);

 private:
  // The device's texture of run-time pixels, made on first draw and kept while the pixels live.
  std::shared_ptr<Texture> TextureOf(const std::shared_ptr<const PixelImage>& pixels);
  struct Uploaded {
    std::weak_ptr<const PixelImage> source;
    std::shared_ptr<Texture> texture;
  };
  std::map<const PixelImage*, Uploaded> _uploaded;

  RenderDevice& _device;
  SpriteLookup _sprites;
  const CameraView* _worldCamera = nullptr;
};

}  // namespace eng
