#pragma once
// Eases the base position toward the target point and the mover offset toward the plugins' raw sum,
// per axis with its own rate (per second; both must be above 0).
#include "game/world/camera/Camera2DMover.h"

class Camera2DMoverStandard : public Camera2DMover {
  ENG_TYPE(Camera2DMoverStandard, Camera2DMover)

  float speedX = 10;
  float speedY = 10;

  void Fields(eng::FieldVisitor& v) {
    v("speedX", speedX);
    v("speedY", speedY);
  }

  eng::Vec3 GetPosition(CameraInfo& info, float deltaTime) override;
  eng::Vec3 GetOffset(CameraInfo& info, float deltaTime) override;
};
