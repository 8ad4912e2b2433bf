#pragma once
// What a collision hook receives. The record is seen from the receiving side: `collider` and
// `rigidbody` are the incoming (other) side's, `otherCollider` and `otherRigidbody` the receiver's
// own, `gameObject` is the incoming collider's object. Handles test empty once their object is
// destroyed (a hook that ran earlier in the same dispatch may have destroyed it).
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
  Vec2 point;   // world position of the contact
  Vec2 normal;  // unit vector from the incoming collider towards the receiver's own collider
};

class Collision2D {
 public:
  Collider2D* collider() const { return _collider.Get(); }
  Collider2D* otherCollider() const { return _otherCollider.Get(); }
  // Empty when the collider sits on no rigid body (a static collider).
  Rigidbody2D* rigidbody() const { return _rigidbody.Get(); }
  Rigidbody2D* otherRigidbody() const { return _otherRigidbody.Get(); }
  GameObject* gameObject() const;
  // Contact points at the moment the contact began; empty for an exit.
  const std::vector<ContactPoint2D>& contacts() const { return _contacts; }
  int contactCount() const { return static_cast<int>(_contacts.size()); }
  ContactPoint2D GetContact(int i) const {
    return i >= 0 && i < contactCount() ? _contacts[static_cast<size_t>(i)] : ContactPoint2D{};
  }
  // The incoming body's velocity relative to the receiver's, when the contact began.
  Vec2 relativeVelocity() const { return _relativeVelocity; }

 private:
  friend class ContactDispatcher;
  Ref<Collider2D> _collider;
  Ref<Collider2D> _otherCollider;
  Ref<Rigidbody2D> _rigidbody;
  Ref<Rigidbody2D> _otherRigidbody;
  std::vector<ContactPoint2D> _contacts;
  Vec2 _relativeVelocity;
};

}  // namespace eng
