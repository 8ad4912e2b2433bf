/*
 * Converts the base velocity into four separate look-ahead offsets, each with its own eased value
 * and previous goal, and adds them after the mover's own work. Share sets how much of each offset
 * applies, and the ground measurement scales only the downward one.
 */
#include "game/world/camera/Camera2DForwardFocus.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/world/camera/Camera2DLimits.h"
#include "game/world/camera/Camera2DMover.h"

namespace {
// Share 0..1 of the way from the start to the end velocity, counting only movement beyond the start.
float Share(float velocity, float start, float end, bool towardPositive) {
  // Movement short of the start velocity, or in the opposite direction, counts as 0.
  const float beyond = towardPositive ? std::max(0.0f, velocity - start) : std::min(0.0f, velocity - start);
  // Start 1 and end 10 at velocity 5.5 give 4.5 / 9 = 0.5; the mirrored negative values give the
  // same share. Equal limits return 0 to avoid dividing by zero.
  return end == start ? 0.0f : eng::mathf::Clamp01(beyond / (end - start));
}
}  // namespace

void Camera2DForwardFocus::Fields(eng::FieldVisitor& v) {
  v("precision", precision);
  v("limitGroundRatio", limitGroundRatio);
  v("_hitMask", _hitMask);
  v("right", right);
  v("rightVelStart", rightVelStart);
  v("rightVelEnd", rightVelEnd);
  v("rightSpeed", rightSpeed);
  v("left", left);
  v("leftVelStart", leftVelStart);
  v("leftVelEnd", leftVelEnd);
  v("leftSpeed", leftSpeed);
  v("down", down);
  v("downVelStart", downVelStart);
  v("downVelEnd", downVelEnd);
  v("downSpeed", downSpeed);
  v("up", up);
  v("upVelStart", upVelStart);
  v("upVelEnd", upVelEnd);
  v("upSpeed", upSpeed);
}

float Camera2DForwardFocus::GetGroundRatio(eng::Vec2 position) const {
  const eng::Camera* camera = _camRef.Get();
  // Without a camera no ground is reported, so looking down is not reduced.
  return camera ? Camera2DLimits::GroundRatio(*camera, position, precision, _hitMask.value) : 0.0f;
}

eng::Vec2 Camera2DForwardFocus::GetPositionOffsetPostMover(Camera2DMover& mover, CameraInfo& info, float dt) {
  const float vx = info.velocity.x, vy = info.velocity.y;
  float ground = 1;
  // The exact value 1 also spares the ray casts of the ground measurement.
  if (limitGroundRatio != 1) {
    const float g = GetGroundRatio({info.position.x, info.position.y});
    // With a limit of 0.3, a ground share of 0.15 leaves half of the downward offset. A limit of 0
    // or less removes it entirely.
    ground = 1 - std::min(limitGroundRatio > 0 ? g / limitGroundRatio : 1.0f, 1.0f);
  }
  auto ease = [&](float& curr, float& oldTarget, float goal, float speed) {
    // MoverEase needs the previous goal beside the new one, so the goal is stored only afterwards.
    curr = mover.MoverEase(curr, oldTarget, goal, speed, dt);
    oldTarget = goal;
  };
  // All four are eased on every step, even with a share of 0, so an offset glides back once the
  // movement stops.
  ease(_currRight, _oldTargetRight, Share(vx, rightVelStart, rightVelEnd, true) * right, rightSpeed);
  ease(_currLeft, _oldTargetLeft, Share(vx, leftVelStart, leftVelEnd, false) * left, leftSpeed);
  ease(_currDown, _oldTargetDown, ground * Share(vy, downVelStart, downVelEnd, false) * down, downSpeed);
  ease(_currUp, _oldTargetUp, Share(vy, upVelStart, upVelEnd, true) * up, upSpeed);
  return {_currRight + _currLeft, _currUp + _currDown};
}
