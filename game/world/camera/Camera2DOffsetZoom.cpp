/*
 * Eases from the last eased value, then stores the current offset as the next step's old target.
 */
#include "game/world/camera/Camera2DOffsetZoom.h"

#include "game/world/camera/Camera2DMover.h"

float Camera2DOffsetZoom::GetZoomOffset(Camera2DMover&, CameraInfo&, float dt) {
  const float r = Camera2DMover::SmoothApproach(_oldEasedOffset, _oldOffset, offset, speed, dt);
  _oldEasedOffset = r;
  _oldOffset = offset;
  return r;
}
