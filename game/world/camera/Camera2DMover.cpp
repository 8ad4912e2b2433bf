/*
 * Holds the easing formula, solved exactly over the step for a target moving in a straight line.
 */
#include "game/world/camera/Camera2DMover.h"

#include <cmath>

eng::Vec3 Camera2DMover::GetPosition(CameraInfo&, float) {
  return {};
}

eng::Vec3 Camera2DMover::GetOffset(CameraInfo&, float) {
  return {};
}

float Camera2DMover::SmoothApproach(float oldValue, float oldTargetValue, float targetValue, float speed,
                                    float deltaTime) {
  const float k = speed * deltaTime;
  if (!(k > 0.0f) || !std::isfinite(k)) return oldValue;
  const float e = std::exp(-k);
  // The steady lag: at k 0.5, a target moving 1 per step is trailed by 2.
  const float v = (targetValue - oldTargetValue) / k;
  return targetValue - v + (oldValue - oldTargetValue + v) * e;
}
