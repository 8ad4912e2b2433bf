#pragma once
// A roll punch: a triangle of `intensity` degrees over the punch's time (0 at the start, the full
// intensity at half time, 0 at the end), then rest. Punches stack: each adds `time` to what is left,
// replaces the intensity and restarts the triangle over the new total.
#include "game/world/camera/Camera2DPlugin.h"

class Camera2DPunchRotation : public Camera2DPlugin {
  ENG_TYPE(Camera2DPunchRotation, Camera2DPlugin)

  float intensity = 10;
  float time = 0.3f;

  void Fields(eng::FieldVisitor& v) {
    v("intensity", intensity);
    v("time", time);
  }

  void Punch(float punchIntensity);
  bool IsShaking() const { return _isActive; }

  float GetRotationOffset(Camera2DMover& mover, CameraInfo& info, float dt) override;

 private:
  float _totalTime = 0;
  float _timeLeft = 0;
  bool _isActive = false;
};
