/*
 * Measures how much of the camera's view is ground by casting rays down through it, and lifts the
 * view when that share exceeds the allowed maximum. The measurement and the view rectangle are
 * static, so other plugins can use them without an instance.
 */
#include "game/world/camera/Camera2DLimits.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/world/camera/Camera2DMover.h"

eng::Rect Camera2DLimits::OrthographicBounds(const eng::Camera& camera, eng::Vec2 position) {
  // The orthographic size is half the view height: size 5 with aspect 2 gives a view 10 high and
  // 20 wide.
  const float height = 2 * camera.orthographicSize;
  const float width = height * camera.GetAspect();
  return {position.x - width / 2, position.y - height / 2, width, height};
}

float Camera2DLimits::GroundRatio(const eng::Camera& camera, eng::Vec2 position, int precision, int mask) {
  const eng::Rect view = OrthographicBounds(camera, position);
  const int columns = std::max(1, precision);
  // Leaves before the divisions by height; the negated test also catches NaN.
  if (!(view.height > 0)) return 0;
  const float w = view.width / static_cast<float>(columns);
  float freeShare = 0;
  for (int i = 0; i < columns; ++i) {
    // Each ray starts at the top edge in the middle of its column.
    const eng::Vec2 from{view.x + w * static_cast<float>(i) + w / 2, view.yMax()};
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast(from, {0, -1}, view.height, mask);
    // A miss counts as a fully free column. With two columns, one hit halfway down and one miss
    // average 0.75 free, so the ground ratio is 0.25.
    freeShare += hit ? hit.distance / view.height : 1.0f;
  }
  return 1 - freeShare / static_cast<float>(columns);
}

eng::Vec2 Camera2DLimits::GetPositionOffsetPostMover(Camera2DMover& mover, CameraInfo& info, float dt) {
  const eng::Camera* camera = _camRef.Get();
  float goal = 0;
  if (camera && _maxGroundRatio < 1) {
    const eng::Vec2 p{info.position.x, info.position.y};
    const float g = GroundRatio(*camera, p, precision, _hitMask.value);
    // Height 10, ratio 0.5 and maximum 0.3 give a goal of 2 units upward; at or below the maximum
    // the goal is 0 and the offset eases back.
    goal = OrthographicBounds(*camera, p).height * std::max(0.0f, g - _maxGroundRatio);
  }
  const float d = mover.MoverEase(_oldOffset, _oldTargetDown, goal, speed, dt);
  _oldOffset = d;
  _oldTargetDown = goal;
  return {0, d};
}
