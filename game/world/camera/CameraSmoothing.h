#pragma once
// The critically damped smoothing the zoom plugins share: from current toward target with the
// carried velocity, never overshooting the target.
class CameraSmoothing {
 public:
  // smoothTime is limited to at least 0.0001 s; velocity is updated in place.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
};
