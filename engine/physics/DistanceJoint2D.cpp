/*
 * Turns the component's fields into a Box2D distance joint. Sync compares the current bodies and
 * fields with the _built copies taken at the last build, returns early when they agree, and
 * otherwise destroys the joint and creates a new one. Enabling registers the component with the
 * physics world; disabling and destruction unregister it through _world when that is set.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

using b2convert::B2;
using b2convert::V2;

DistanceJoint2D::~DistanceJoint2D() {
  if (_world) _world->RemoveJoint(*this);
}

void DistanceJoint2D::Fields(FieldVisitor& v) {
  v("connectedBody", connectedBody);
  v("anchor", anchor);
  v("connectedAnchor", connectedAnchor);
  v("autoConfigureDistance", autoConfigureDistance);
  v("distance", distance);
  v("maxDistanceOnly", maxDistanceOnly);
  v("enableCollision", enableCollision);
}

Rigidbody2D* DistanceJoint2D::attachedRigidbody() const {
  for (Rigidbody2D* rb : gameObject().GetComponents<Rigidbody2D>())
    if (rb->body()) return rb;
  return nullptr;
}

void DistanceJoint2D::OnEnable() {
  PhysicsWorld::Get().AddJoint(*this);
}

void DistanceJoint2D::OnDisable() {
  if (_world) _world->RemoveJoint(*this);
}

void DistanceJoint2D::Destroy(PhysicsWorld& world) {
  // Clearing the two body pointers makes the next build count as a new pair of bodies.
  if (_joint) world.b2().DestroyJoint(_joint);
  _joint = nullptr;
  _builtA = _builtB = nullptr;
}

void DistanceJoint2D::Sync(PhysicsWorld& world) {
  Rigidbody2D* own = attachedRigidbody();
  Rigidbody2D* other = connectedBody.Get();
  // Tells a reference whose target has died from one that was not set: just the latter is tied to
  // the ground body.
  const bool connectedGone = connectedBody.raw() != nullptr && !other;
  b2Body* a = own ? own->body() : nullptr;
  b2Body* b = other ? other->body() : (connectedGone ? nullptr : world.ground());
  // Box2D does not allow a joint from a body to itself.
  if (!a || !b || a == b) {
    Destroy(world);
    return;
  }
  // Must be worked out before Destroy clears the _built bodies, or each changed field would cause
  // distance to be measured again.
  const bool newBodies = a != _builtA || b != _builtB;
  if (_joint && !newBodies && anchor == _builtAnchor && connectedAnchor == _builtConnectedAnchor &&
      distance == _builtDistance && maxDistanceOnly == _builtMaxOnly && enableCollision == _builtCollision)
    return;
  Destroy(world);

  const b2Vec2 worldA = a->GetWorldPoint(B2(anchor));
  const b2Vec2 worldB = other ? b->GetWorldPoint(B2(connectedAnchor)) : B2(connectedAnchor);
  if (autoConfigureDistance && newBodies) distance = V2(worldB - worldA).length();
  b2DistanceJointDef def;
  def.bodyA = a;
  def.bodyB = b;
  def.localAnchorA = B2(anchor);
  def.localAnchorB = b->GetLocalPoint(worldB);
  // A distance of 0 or less becomes b2_linearSlop. With distance 5 the limits are 5 to 5, or 0 to
  // 5 with maxDistanceOnly; zero stiffness means no spring acts between them.
  def.length = std::max(distance, b2_linearSlop);
  def.maxLength = def.length;
  def.minLength = maxDistanceOnly ? 0.0f : def.length;
  def.stiffness = 0;
  def.damping = 0;
  def.collideConnected = enableCollision;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  _joint = world.b2().CreateJoint(&def);
  _builtA = a;
  _builtB = b;
  _builtAnchor = anchor;
  _builtConnectedAnchor = connectedAnchor;
  _builtDistance = distance;
  _builtMaxOnly = maxDistanceOnly;
  _builtCollision = enableCollision;
}

}  // namespace eng
