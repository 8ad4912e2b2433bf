#pragma once
// A short random shake. Each Shake() adds shakeTime to what is left; while time is left each step
// shakes by a random point of the unit disc scaled by the time left and shakeIntensity, fading to
// rest; then the offset is (0, 0) and IsShaking() turns false.
#include "game/world/camera/Camera2DPlugin.h"

class Camera2DShake : public Camera2DPlugin {
  ENG_TYPE(Camera2DShake, Camera2DPlugin)

  float shakeIntensity = 0.02f;
  float shakeTime = 0.02f;

  void Fields(eng::FieldVisitor& v) {
    v("shakeIntensity", shakeIntensity);
    v("shakeTime", shakeTime);
  }

  // Adds shakeTime to the time left and pulses a light vibration.
  void Shake();
  bool IsShaking() const { return _isShaking; }

  eng::Vec2 GetPositionOffsetPostMover(Camera2DMover& mover, CameraInfo& info, float dt) override;

  // Shake() on the shake plugin of the current camera driver; nothing without a driver or plugin.
  static void ShakeSceneCamera();

  // A uniformly random point of the unit disc, from the engine's global random source.
  static eng::Vec2 RandomInsideUnitCircle();

 private:
  float _timeLeft = 0;
  bool _isShaking = false;
};
