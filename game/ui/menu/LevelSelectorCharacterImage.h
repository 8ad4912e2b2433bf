#pragma once
// The level selector's window onto its filmed figure: `_camera` films `_target` into an off-screen
// image that `_rawImage` shows. The window is a 200 x 200 pixel square of the camera's 1920 x 1080
// frame (100 pixels to the world unit), moved after every frame so that it follows the figure.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"

class LevelSelectorCharacterImage : public eng::Component {
  ENG_TYPE(LevelSelectorCharacterImage, eng::Component)

  static constexpr float frameWidth = 200;
  static constexpr float frameHeight = 200;
  static constexpr float cameraWidth = 1920;
  static constexpr float cameraHeight = 1080;

  eng::Ref<eng::RawImage> _rawImage;
  eng::Ref<eng::GameObject> _target;
  eng::Ref<eng::Camera> _camera;

  void Fields(eng::FieldVisitor& v) {
    v("_rawImage", _rawImage);
    v("_target", _target);
    v("_camera", _camera);
  }

  void OnStart() override;
  void OnAfterFrame() override;
  // The window's corner for the camera's offset from the target (world units), each clamped to 0..1.
  static eng::Vec2 WindowPosition(eng::Vec2 cameraMinusTarget);
};
