#pragma once
// A fixed offset that the mover eases the camera toward.
#include "game/world/camera/Camera2DPlugin.h"

class Camera2DOffset : public Camera2DPlugin {
  ENG_TYPE(Camera2DOffset, Camera2DPlugin)

  eng::Vec2 offset;

  void Fields(eng::FieldVisitor& v) { v("offset", offset); }

  eng::Vec2 GetMoverOffset(Camera2DMover&, CameraInfo&, float) override { return offset; }
};
