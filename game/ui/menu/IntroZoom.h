#pragma once
// Zooms the camera while its UI states are active: showing adds `_zoomOffset` to the offset of the
// camera's Camera2DOffsetZoom plugin, hiding takes it back, so the offset returns to where it was.
#include "engine/core/Ref.h"
#include "game/framework/StateControllerConnection.h"

class Camera2D;

class IntroZoom : public StateControllerConnection {
  ENG_TYPE(IntroZoom, StateControllerConnection)

  eng::Ref<Camera2D> _camera;
  float _zoomOffset = 0;

  void Fields(eng::FieldVisitor& v) {
    v("_camera", _camera);
    v("_zoomOffset", _zoomOffset);
  }

  void Show() override;
  void Hide() override;

 private:
  void AddOffset(float amount);
};
