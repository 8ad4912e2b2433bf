#pragma once
// A zoom offset that callers set and take back; the camera eases toward it at `speed` per second.
#include "game/world/camera/Camera2DPlugin.h"

class Camera2DOffsetZoom : public Camera2DPlugin {
  ENG_TYPE(Camera2DOffsetZoom, Camera2DPlugin)

  float offset = 0;
  float speed = 2;

  void Fields(eng::FieldVisitor& v) {
    v("offset", offset);
    v("speed", speed);
  }

  float GetZoomOffset(Camera2DMover& mover, CameraInfo& info, float dt) override;

 private:
  float _oldOffset = 0;
  float _oldEasedOffset = 0;
};
