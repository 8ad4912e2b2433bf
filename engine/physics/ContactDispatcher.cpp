/*
 * Turns Box2D's begin and end callbacks into hook calls made after the step. BeginContact and
 * EndContact count touching shapes per collider pair and record an event only for the first begin
 * and the last end, in _stepEvents while stepping and in _queued otherwise. Dispatch then delivers
 * the queued events, the step's events and finally the trigger stays, each to both sides of the
 * pair. Hooks may destroy objects or end contacts meanwhile, so events hold Refs and new ends wait
 * for the next dispatch.
 */
#include "engine/physics/ContactDispatcher.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

using b2convert::B2;
using b2convert::ColliderOf;
using b2convert::V2;

namespace {
Rigidbody2D* BodyOf(b2Fixture* f) {
  return reinterpret_cast<Rigidbody2D*>(f->GetBody()->GetUserData().pointer);
}
}  // namespace

GameObject* Collision2D::gameObject() const {
  Collider2D* c = collider();
  return c ? &c->gameObject() : nullptr;
}

// The smaller id goes first, so colliders 7 and 3 give the key {3, 7} whichever way round they are
// reported.
ContactDispatcher::Key ContactDispatcher::KeyOf(const Collider2D& a, const Collider2D& b) {
  uint64_t x = a.instanceId(), y = b.instanceId();
  return x < y ? Key{x, y} : Key{y, x};
}

bool ContactDispatcher::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const Collider2D* a = ColliderOf(fixtureA);
  const Collider2D* b = ColliderOf(fixtureB);
  // Fixtures without a collider are the world's own and are not subject to layers or ignored
  // pairs.
  if (!a || !b) return true;
  if (Physics2D::GetIgnoreLayerCollision(a->gameObject().layer(), b->gameObject().layer())) return false;
  return !_world.IsIgnored(*a, *b);
}

// Copies what delivery needs, because the contact and its fixtures may be gone by then. Gives
// false, leaving the event unfilled, when a fixture has no collider.
bool ContactDispatcher::Record(b2Contact* contact, Kind kind, Event& out) const {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b) return false;
  out.kind = kind;
  out.trigger = fa->IsSensor() || fb->IsSensor();
  out.a.Reset(a);
  out.b.Reset(b);
  out.idA = a->instanceId();
  out.idB = b->instanceId();
  out.bodyA.Reset(BodyOf(fa));
  out.bodyB.Reset(BodyOf(fb));
  out.velocityA = V2(fa->GetBody()->GetLinearVelocity());
  out.velocityB = V2(fb->GetBody()->GetLinearVelocity());
  out.pointCount = 0;
  // Points and normal are taken only when a solid contact begins; triggers and exits carry none.
  if (kind == Kind::Enter && !out.trigger) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    out.pointCount = std::clamp(contact->GetManifold()->pointCount, 0, 2);
    for (int i = 0; i < out.pointCount; ++i) out.points[i] = V2(wm.points[i]);
    out.normal = V2(wm.normal);
  }
  return true;
}

void ContactDispatcher::BeginContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  // Each pair of shapes bounces by the mix of its colliders' materials (the solver reads it after
  // the contacts of the step began).
  contact->SetRestitution(PhysicsMaterial2D::MixBounciness(*a, *b));
  Key key = KeyOf(*a, *b);
  Touch& touch = _touching[key];
  // A new entry starts at 0, so only the first touching shape pair gets past here. If a capsule
  // touches a box with two of its shapes, the count reaches 2 but there is one Enter.
  if (++touch.count > 1) return;
  Event e;
  Record(contact, Kind::Enter, e);
  touch.trigger = e.trigger;
  // The number the next Dispatch will take, which lets it tell new pairs from those that were
  // already touching.
  touch.enteredAt = _dispatchCount + 1;
  if (e.trigger) {
    touch.record = e;
    _triggers.push_back(key);
  }
  (_stepping ? _stepEvents : _queued).push_back(std::move(e));
}

void ContactDispatcher::EndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  Key key = KeyOf(*a, *b);
  auto it = _touching.find(key);
  // The exit waits until the last shape pair separates.
  if (it == _touching.end() || --it->second.count > 0) return;
  const bool trigger = it->second.trigger;
  if (trigger) std::erase(_triggers, key);
  _touching.erase(it);
  Event e;
  Record(contact, Kind::Exit, e);
  e.trigger = trigger;  // an exit is of the kind its enter was
  (_stepping ? _stepEvents : _queued).push_back(std::move(e));
}

void ContactDispatcher::Dispatch() {
  // Re-entry would swap _delivering while an outer loop still walks it.
  assert(!_dispatching && "contact dispatch re-entered: a contact hook stepped the physics world");
  _dispatching = true;
  ++_dispatchCount;
  // Ends from between the steps happened before anything of this step.
  _delivering.swap(_queued);
  for (const Event& e : _delivering) Deliver(e);
  _delivering.clear();
  _delivering.swap(_stepEvents);
  for (const Event& e : _delivering) Deliver(e);
  _delivering.clear();
  // Stays for trigger pairs that touched before this step and still touch.
  for (const Key& key : _triggers) {
    auto it = _touching.find(key);
    // A pair that began before dispatch 5 has enteredAt 5: dispatch 5 sends only its Enter, and
    // stays start with dispatch 6.
    if (it == _touching.end() || it->second.enteredAt >= _dispatchCount) continue;
    // Stays are copied out before any is delivered, because a hook that ends a contact changes
    // _triggers and _touching.
    _stays.push_back(it->second.record);
    _stays.back().kind = Kind::Stay;
  }
  for (const Event& e : _stays) Deliver(e);
  _stays.clear();
  _dispatching = false;
}

void ContactDispatcher::Clear() {
  _stepEvents.clear();
  _queued.clear();
  _delivering.clear();
  _touching.clear();
  _triggers.clear();
  _stays.clear();
  _receivers.clear();
}

void ContactDispatcher::Deliver(const Event& e) {
  // The older collider's side first, whatever order the physics engine named them in.
  const bool aFirst = e.idA < e.idB;
  // With idA 9 and idB 4, aFirst is false and b's side is served first.
  DeliverSide(e, aFirst);
  DeliverSide(e, !aFirst);
}

void ContactDispatcher::DeliverSide(const Event& e, bool sideA) {
  const Ref<Collider2D>& ownRef = sideA ? e.a : e.b;
  const Ref<Collider2D>& otherRef = sideA ? e.b : e.a;
  Collider2D* own = ownRef.Get();
  if (!own || !otherRef) return;
  const Ref<Rigidbody2D>& ownBody = sideA ? e.bodyA : e.bodyB;
  const Ref<Rigidbody2D>& otherBody = sideA ? e.bodyB : e.bodyA;

  // Hooks may add, remove or destroy components: the receivers are taken up front.
  _receivers.clear();
  for (auto& c : own->gameObject().components())
    if (c->isAlive()) _receivers.emplace_back(c.get());
  Rigidbody2D* body = ownBody.Get();
  // A collider on its body's own object is skipped here, or its components would be called twice.
  if (body && &body->gameObject() != &own->gameObject())
    for (auto& c : body->gameObject().components())
      if (c->isAlive()) _receivers.emplace_back(c.get());

  if (!e.trigger) {
    // One Collision2D is reused for every delivery, so its contents hold only until the next side
    // is filled in.
    _collision._collider = otherRef;
    _collision._otherCollider = ownRef;
    _collision._rigidbody = otherBody;
    _collision._otherRigidbody = ownBody;
    _collision._contacts.clear();
    // The stored normal points from a to b. When a receives, b is the incoming side, so the sign
    // flips.
    const Vec2 normal = sideA ? -e.normal : e.normal;  // towards the receiver
    for (int i = 0; i < e.pointCount; ++i) _collision._contacts.push_back({e.points[i], normal});
    // Incoming minus own: if a moves at (1, 0) and b at (-2, 0), a is told (-3, 0) and b is told
    // (3, 0).
    _collision._relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
  }

  for (size_t i = 0; i < _receivers.size(); ++i) {
    if (!ownRef || !otherRef) return;  // an earlier hook destroyed one of the pair
    Component* c = _receivers[i].Get();
    // Checked at its turn, since an earlier hook may have destroyed or disabled this component.
    if (!c || !c->isActiveAndEnabled()) continue;
    Collider2D& other = *otherRef.Get();
    switch (e.kind) {
      case Kind::Enter:
        if (e.trigger)
          c->OnTriggerEnter(other);
        else
          c->OnCollisionEnter(_collision);
        break;
      case Kind::Exit:
        if (e.trigger)
          c->OnTriggerExit(other);
        else
          c->OnCollisionExit(_collision);
        break;
      // Stays are made only from trigger pairs, so there is no collision variant.
      case Kind::Stay:
        c->OnTriggerStay(other);
        break;
    }
  }
}

}  // namespace eng
