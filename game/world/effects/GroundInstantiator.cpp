/*
 * Measures this object's own movement from frame to frame and turns it into ground marks. OnCreate
 * must read the parent and the local offset while the object is still attached, because OnStart
 * then detaches it. From there OnUpdate places it relative to the remembered parent, takes the
 * step since the last frame as the velocity, and lets a drop through only after the cooldown,
 * velocity and ground tests pass in turn.
 */
#include "game/world/effects/GroundInstantiator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/framework/utils/MathUtils.h"

void GroundInstantiator::Fields(eng::FieldVisitor& v) {
  v("mask", mask);
  v("_itemToInstantiate", _itemToInstantiate);
  v("_goOffset", _goOffset);
  v("_minVelX", _minVelX);
  v("_maxVelX", _maxVelX);
  v("_minVelY", _minVelY);
  v("_maxVelY", _maxVelY);
  v("_cooldownTime", _cooldownTime);
  v("_timeSinceLastFire", _timeSinceLastFire);
}

void GroundInstantiator::OnCreate() {
  eng::Transform* parent = transform().parent();
  _cachedParentTransform = parent ? &parent->gameObject() : nullptr;
  _offset = transform().localPosition();
}

void GroundInstantiator::OnStart() {
  _oldPos = transform().position2();
  transform().SetParent(nullptr);
}

void GroundInstantiator::OnUpdate() {
  eng::GameObject* parent = _cachedParentTransform.Get();
  if (!parent) {
    eng::Destroy(&gameObject());
    return;
  }
  transform().SetRotation(0);
  transform().SetPosition(parent->transform().position() - _offset);
  const eng::Vec2 position = transform().position2();
  // The velocity is the distance moved in this frame, not divided by the frame time, so the
  // windows are in units per frame. _oldPos is renewed before the early returns, or the next step
  // would span several frames.
  _vel = position - _oldPos;
  _oldPos = position;

  _timeSinceLastFire += eng::Time::deltaTime();
  if (!(_timeSinceLastFire > _cooldownTime)) return;
  if (_vel.x < _minVelX || _vel.x > _maxVelX || _vel.y < _minVelY || _vel.y > _maxVelY) return;

  // The ray starts at the parent's height but at this object's x.
  const eng::Vec2 origin{position.x, parent->transform().position2().y};
  const float reach = std::fabs(_offset.y);
  const eng::Vec2 down{0, -1};
  const eng::RaycastHit2D hit = eng::Physics2D::Raycast(origin, down, reach, mask);
  if (!hit) return;

  // The wait restarts as soon as ground is found, so an empty template uses up the cooldown too.
  _timeSinceLastFire = 0;
  float angle = 0, u = 0;
  const eng::RaycastHit2D right = eng::Physics2D::Raycast(origin + eng::Vec2{SLOPE_PROBE, 0}, down, reach, mask);
  const eng::RaycastHit2D left = eng::Physics2D::Raycast(origin - eng::Vec2{SLOPE_PROBE, 0}, down, reach, mask);
  // The slope needs ground on both sides. With only one probe hitting, angle and u stay 0 and the
  // copy lies flat at the full reach.
  if (right && left) {
    const float d = eng::Vec2::Distance(origin, hit.point);
    angle = MathUtils::GetAngleToTargetInDegrees(left.point, right.point, false);
    u = reach > 0 ? 1 - d / reach : 0;
  }
  const eng::GameObject* item = _itemToInstantiate.Get();
  if (!item) return;
  // With a reach of 1 and ground 0.6 below, u is 0.4 and the copy lands 0.6 down, on the hit
  // point.
  const eng::Vec2 at = origin - eng::Vec2{0, reach * (1 - u)};
  eng::GameObject* copy = eng::Instantiate(*item, eng::Vec3(at, 0), angle);
  if (!copy) return;
  copy->transform().Translate(MathUtils::GetForceFromAngle(angle, _goOffset.x) +
                              MathUtils::GetForceFromAngle(angle + 90, _goOffset.y));
  copy->transform().SetLocalScale(transform().localScale());
}
