/*
 * Maps the camera speed to a zoom goal and damps toward it, carrying the damping velocity from
 * step to step.
 */
#include "game/world/camera/Camera2DVelocityZoom.h"

#include <algorithm>

#include "game/world/camera/CameraSmoothing.h"

float Camera2DVelocityZoom::GetZoomOffset(Camera2DMover&, CameraInfo& info, float dt) {
  const float range = _velocityForMaxZoomOut - _velocityForNeutralZoom;
  // An empty range switches at the neutral velocity instead of dividing by zero.
  const float over = std::max(0.0f, info.speed - _velocityForNeutralZoom);
  // Speed 17.5 between 5 and 30 gives 12.5 / 25, half the full zoom.
  const float share = range > 0 ? std::clamp(over / range, 0.0f, 1.0f) : (over > 0 ? 1.0f : 0.0f);
  const float goal = share * _maxZoomOut;
  // Compares with the previous goal, not the eased value, so an unchanged goal uses the zoom-in
  // time.
  const float smoothTime = goal > _oldZoomAmount ? _zoomOutTime : _zoomInTime;
  const float eased = CameraSmoothing::SmoothDamp(_oldEased, goal, _zoomVelocity, smoothTime, dt);
  _oldEased = eased;
  _oldZoomAmount = goal;
  return eased;
}
