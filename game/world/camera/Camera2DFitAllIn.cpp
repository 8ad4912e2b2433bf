/*
 * Turns the spread of the alternate points around the target into a zoom goal and smooths it.
 * Without a provider or points the goal is 0.
 */
#include "game/world/camera/Camera2DFitAllIn.h"

#include <algorithm>
#include <cmath>

#include "game/world/camera/Camera2DTargets.h"
#include "game/world/camera/CameraSmoothing.h"

float Camera2DFitAllIn::GetZoomOffset(Camera2DMover&, CameraInfo& info, float dt) {
  float dx = 0, dy = 0;
  if (Camera2DTargets* provider = info.targets.Get()) {
    const eng::Vec3 center = provider->targetPosition;
    for (const eng::Vec2& point : provider->GetAlternateTargets()) {
      dx = std::max(dx, std::fabs(point.x - center.x));
      dy = std::max(dy, std::fabs(point.y - center.y));
    }
  }
  // The largest x and y distances may come from different points: (6, 0) and (0, 8) around the
  // origin give 10, so a neutral distance of 5.4 leaves 4.6.
  const float d = std::sqrt(dx * dx + dy * dy);
  const float goal = _distanceMultiplier * std::max(0.0f, d - _neutralDistance);
  const float smoothTime = goal > _oldZoomAmount ? _zoomOutTime : _zoomInTime;
  const float eased = CameraSmoothing::SmoothDamp(_oldEased, goal, _zoomVelocity, smoothTime, dt);
  _oldEased = eased;
  _oldZoomAmount = goal;
  return eased * ratio;
}
