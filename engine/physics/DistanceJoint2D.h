#pragma once
// Keeps the Rigidbody2D on the joint's own object at `distance` from a connected body (or, with
// none, from the world point `connectedAnchor`). With `maxDistanceOnly` the two may come closer but
// not farther apart. With `enableCollision` the two joined bodies collide with each other.
//
// The joint is (re)built before the next physics step or query whenever its fields, or the bodies
// it joins, change; it exists while the component is enabled and both bodies are in the world.
// A joint whose connected body was destroyed is gone for good: it never falls back to holding on to
// the world point.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class b2Joint;
class b2Body;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

class DistanceJoint2D : public Component {
  ENG_TYPE(DistanceJoint2D, Component)

  ~DistanceJoint2D() override;

  Ref<Rigidbody2D> connectedBody;
  Vec2 anchor;           // in the own body's local space
  Vec2 connectedAnchor;  // in the connected body's local space, or a world point without one
  // When set, `distance` is measured between the anchors each time the joint is built for a new
  // pair of bodies.
  bool autoConfigureDistance = true;
  float distance = 1;
  bool maxDistanceOnly = false;
  bool enableCollision = false;

  // The own object's body (nullptr when it has none in the world).
  Rigidbody2D* attachedRigidbody() const;
  // The joint is in the world.
  bool isBuilt() const { return _joint != nullptr; }

  void Fields(FieldVisitor& v);
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  // Builds, rebuilds or removes the physics joint to match the fields. Called by the world.
  void Sync(PhysicsWorld& world);
  void Destroy(PhysicsWorld& world);

  PhysicsWorld* _world = nullptr;
  b2Joint* _joint = nullptr;
  b2Body* _builtA = nullptr;
  b2Body* _builtB = nullptr;
  Vec2 _builtAnchor, _builtConnectedAnchor;
  float _builtDistance = 0;
  bool _builtMaxOnly = false;
  bool _builtCollision = false;
};

}  // namespace eng
