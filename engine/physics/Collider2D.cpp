/*
 * Ties a collider's settings to its fixtures in the physics world. Enabling registers it with
 * PhysicsWorld, and disabling or destroying removes it; a null _world means there is nothing to
 * remove or rebuild. Changes of shape, offset or trigger state go through ShapeChanged, while a
 * material is written to the fixtures directly. Point queries walk the fixtures.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {
constexpr float DEFAULT_FRICTION = 0.4f;
}

Collider2D::~Collider2D() {
  if (_world) _world->RemoveCollider(*this);
}

void Collider2D::Fields(FieldVisitor& v) {
  v("offset", _offset);
  v("isTrigger", _isTrigger);
  v("sharedMaterial", _sharedMaterial);
}

void Collider2D::OnEnable() {
  PhysicsWorld::Get().AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (_world) _world->RemoveCollider(*this);
}

void Collider2D::ShapeChanged() {
  if (_world) _world->RebuildCollider(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (_isTrigger == trigger) return;
  _isTrigger = trigger;
  ShapeChanged();  // contacts of the other kind end, and begin again as this kind
}

void Collider2D::SetOffset(Vec2 offset) {
  _offset = offset;
  ShapeChanged();
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D* material) {
  _sharedMaterial = material;
  // Updated in place, because a rebuild would end the contacts and begin them again.
  for (b2Fixture* f : _fixtures) {
    f->SetFriction(friction());
    f->SetRestitution(bounciness());
  }
}

float Collider2D::friction() const {
  return _sharedMaterial ? _sharedMaterial->friction : DEFAULT_FRICTION;
}
float Collider2D::bounciness() const {
  return _sharedMaterial ? _sharedMaterial->bounciness : 0.0f;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return _attached;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  for (b2Fixture* f : _fixtures)
    if (f->TestPoint({worldPoint.x, worldPoint.y})) return true;
  return false;
}

Vec2 Collider2D::ClosestPoint(Vec2 position) const {
  // A point inside the collider is its own closest point, and so is any point when there are no
  // shapes.
  if (_fixtures.empty() || OverlapPoint(position)) return position;
  b2CircleShape point;
  // A circle of radius 0 stands for the point, since b2Distance measures between two shapes.
  point.m_radius = 0;
  b2DistanceProxy pointProxy;
  pointProxy.Set(&point, 0);
  b2Transform at;
  at.Set({position.x, position.y}, 0);
  float best = std::numeric_limits<float>::max();
  Vec2 result = position;
  for (b2Fixture* f : _fixtures) {
    const b2Shape* shape = f->GetShape();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      b2DistanceInput in;
      in.proxyA.Set(shape, child);
      in.proxyB = pointProxy;
      in.transformA = f->GetBody()->GetTransform();
      in.transformB = at;
      // Measures to the rim of a round shape, not its centre: for a circle of radius 1 at the
      // origin and the position (3, 0), the result is (1, 0).
      in.useRadii = true;
      b2SimplexCache cache;
      // The cache is read as a starting guess, so it must be marked empty before each call.
      cache.count = 0;
      b2DistanceOutput out;
      b2Distance(&out, &cache, &in);
      if (out.distance < best) {
        best = out.distance;
        result = {out.pointA.x, out.pointA.y};
      }
    }
  }
  return result;
}

}  // namespace eng
