/*
 * Moves a value towards a target by a damped spring step, with the caller keeping the velocity
 * between calls.
 */
#include "game/world/camera/CameraSmoothing.h"

#include <algorithm>

float CameraSmoothing::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                                  float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715 = 0.368.
  const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float delta = current - target;
  const float s = (velocity + omega * delta) * deltaTime;
  velocity = (velocity - omega * s) * k;
  float result = target + (delta + s) * k;
  // Beyond the target as seen from the start: stop there.
  if ((target - current > 0.0f) == (result > target)) {
    // The velocity is dropped too, or the next call would start by carrying on past the target.
    result = target;
    velocity = 0;
  }
  return result;
}
