/*
 * Keeps one list of markers per kind and turns each list into a goal once per step, then eases the
 * result toward that goal. Markers are measured against the base position, which holds no plugin
 * offsets, so their own pull never changes their distance. Each eased value is kept beside the
 * goal it chased, because the next step's easing needs both.
 */
#include "game/world/camera/Camera2DModifiers.h"

#include <algorithm>

#include "game/world/camera/Camera2DModifier.h"
#include "game/world/camera/Camera2DMover.h"

namespace {
template <class T>
void Erase(std::vector<eng::Ref<T>>& list, const Camera2DModifier* target) {
  // Also sweeps out references whose marker is already gone.
  std::erase_if(list, [&](const eng::Ref<T>& r) { return !r || r.Get() == target; });
}
}  // namespace

void Camera2DModifiers::AddModifier(Camera2DModifier* target) {
  if (!target) return;
  if (auto* zoom = dynamic_cast<Camera2DZoomModifier*>(target))
    _zoomModifiers.emplace_back(zoom);
  else if (auto* position = dynamic_cast<Camera2DPositionModifier*>(target))
    _positionModifiers.emplace_back(position);
}

void Camera2DModifiers::RemoveModifier(Camera2DModifier* target) {
  if (!target) return;
  if (dynamic_cast<Camera2DZoomModifier*>(target))
    Erase(_zoomModifiers, target);
  else if (dynamic_cast<Camera2DPositionModifier*>(target))
    Erase(_positionModifiers, target);
}

float Camera2DModifiers::GetZoomOffset(Camera2DMover&, CameraInfo& info, float dt) {
  const eng::Vec2 p{info.position.x, info.position.y};
  float goal = 0;
  for (const auto& ref : _zoomModifiers)
    if (const Camera2DZoomModifier* m = ref.Get(); m && m->counts()) goal += m->GetZoomOffset(p);
  // The easing must run before the stored goal is overwritten, since it needs the goal of the
  // previous step as well as the new one.
  const float r = Camera2DMover::SmoothApproach(_oldEasedZoomOffset, _oldZoomOffset, goal, zoomSpeed, dt);
  _oldZoomOffset = goal;
  _oldEasedZoomOffset = r;
  return r;
}

eng::Vec2 Camera2DModifiers::GetPositionOffsetPostMover(Camera2DMover&, CameraInfo& info, float dt) {
  const eng::Vec2 p{info.position.x, info.position.y};
  eng::Vec2 sum;
  int n = 0;
  for (const auto& ref : _positionModifiers) {
    const Camera2DPositionModifier* m = ref.Get();
    if (!m || !m->counts()) continue;
    sum = sum + m->GetPosition(p);
    ++n;
  }
  // Markers return points, so p is taken off the mean to get an offset: one marker pulling by 4
  // and one out of range give 2. With no counted marker the goal is zero, which eases the camera
  // back and avoids dividing by zero.
  const eng::Vec2 goal = n > 0 ? sum / static_cast<float>(n) - p : eng::Vec2{};
  const float x = Camera2DMover::SmoothApproach(_oldEasedOffsetX, _oldOffsetX, goal.x, positionSpeed, dt);
  const float y = Camera2DMover::SmoothApproach(_oldEasedOffsetY, _oldOffsetY, goal.y, positionSpeed, dt);
  _oldOffsetX = goal.x;
  _oldEasedOffsetX = x;
  _oldOffsetY = goal.y;
  _oldEasedOffsetY = y;
  return {x, y};
}
