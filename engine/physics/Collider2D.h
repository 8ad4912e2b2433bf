#pragma once
// Base of the 2D colliders: a shape in the object's own space (moved by `offset`, scaled by the
// transform's scale) placed on the nearest enabled Rigidbody2D of its object or its ancestors; with
// none, the collider sits on a static body of its own that follows its transform.
//
// The collider is in the world while it is enabled on an active object. Disabling it, deactivating
// it or destroying it ends its contacts; the exits reach the hooks at the next contact dispatch.
// A trigger detects overlaps (trigger hooks) and pushes nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsMaterial2D;
class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;

class Collider2D : public Component {
  ENG_TYPE(Collider2D, Component)

  ~Collider2D() override;

  bool isTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool trigger);
  Vec2 offset() const { return _offset; }
  void SetOffset(Vec2 offset);
  // Friction and bounciness; nullptr: the defaults (friction 0.4, bounciness 0).
  PhysicsMaterial2D* sharedMaterial() const { return _sharedMaterial; }
  void SetSharedMaterial(PhysicsMaterial2D* material);
  float friction() const;
  float bounciness() const;

  // The body the collider sits on; nullptr when it sits on a static body of its own, or is not in
  // the world.
  Rigidbody2D* attachedRigidbody() const;
  // The collider's shapes are in the world.
  bool isInWorld() const { return !_fixtures.empty(); }

  bool OverlapPoint(Vec2 worldPoint) const;
  // See Physics2D::ClosestPoint.
  Vec2 ClosestPoint(Vec2 position) const;

  void Fields(FieldVisitor& v);
  void OnEnable() override;
  void OnDisable() override;

  // ---- for the physics layer ----
  const std::vector<b2Fixture*>& fixtures() const { return _fixtures; }
  // Adds this collider's shapes through `builder`, in the collider's own space without offset.
  virtual void BuildShapes(ShapeBuilder& builder) const = 0;

 protected:
  // Subclasses call this after a change of their shape.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class ShapeBuilder;

  bool _isTrigger = false;
  Vec2 _offset;
  PhysicsMaterial2D* _sharedMaterial = nullptr;

  PhysicsWorld* _world = nullptr;
  bool _registered = false;  // known to the world (enabled)
  bool _placed = false;      // its shapes are built (possibly none, for a degenerate shape)
  std::vector<b2Fixture*> _fixtures;
  b2Body* _ownBody = nullptr;        // the static body of a collider without a rigid body
  Rigidbody2D* _attached = nullptr;  // valid while attached: the world detaches before the body goes
  unsigned _syncedVersion = 0;       // transform version the shapes or the own body match
  Vec2 _builtOrigin;                 // pose relative to the body when the shapes were built
  float _builtAngle = 0;
  Vec2 _builtScale{1, 1};
};

}  // namespace eng
