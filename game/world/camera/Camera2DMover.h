#pragma once
// The camera's mover: eases the base position toward the target point and the mover offset toward
// the plugins' sum. The bare base holds the camera at the origin. MoverEase is the easing every
// mover and plugin eases through, so a subclass may change all of it at once.
#include "engine/core/Component.h"
#include "game/world/camera/CameraInfo.h"

class Camera2DMover : public eng::Component {
  ENG_TYPE(Camera2DMover, eng::Component)

  virtual eng::Vec3 GetPosition(CameraInfo& info, float deltaTime);
  virtual eng::Vec3 GetOffset(CameraInfo& info, float deltaTime);
  virtual float MoverEase(float oldValue, float oldTargetValue, float targetValue, float speed,
                          float deltaTime) {
    return SmoothApproach(oldValue, oldTargetValue, targetValue, speed, deltaTime);
  }

  // Follows a target that moved from oldTargetValue to targetValue during the step, from oldValue,
  // at rate `speed` per second: a standing target is approached exponentially, a steadily moving one
  // followed with a constant lag. speed x deltaTime must be above 0; otherwise nothing moves (the
  // old value is returned) rather than dividing by zero.
  static float SmoothApproach(float oldValue, float oldTargetValue, float targetValue, float speed,
                              float deltaTime);
};
