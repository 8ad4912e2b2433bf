/*
 * Punch extends the countdown that each step's roll is read from.
 */
#include "game/world/camera/Camera2DPunchRotation.h"

#include <algorithm>
#include <cmath>

void Camera2DPunchRotation::Punch(float punchIntensity) {
  intensity = punchIntensity;
  _isActive = true;
  _timeLeft += time;
  _totalTime = _timeLeft;
}

float Camera2DPunchRotation::GetRotationOffset(Camera2DMover&, CameraInfo&, float dt) {
  if (_timeLeft > 0 && _totalTime > 0) {
    _timeLeft = std::max(0.0f, _timeLeft - dt);
    // With a total of 0.3 and 0.075 left, the share 0.25 gives half the intensity.
    return (1.0f - std::fabs((_timeLeft / _totalTime - 0.5f) * 2.0f)) * intensity;
  }
  _isActive = false;
  return 0;
}
