#pragma once
// Records the physics engine's contact events and delivers them to the contact hooks later.
//
// During a step the physics engine reports begins and ends; they are copied (colliders, bodies,
// points, normal, velocities) and nothing else happens. Ends reported between steps (a body or
// collider destroyed or disabled, a body switched off) are queued for the next dispatch, so a hook
// is never called from inside another. A pair of colliders counts as one contact however many of
// their shapes touch. Delivery goes to the enabled components on each collider's object and, when
// different, on its body's object, the older collider's side first; it skips a side whose collider,
// or the other collider, no longer lives when its turn comes.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"

namespace eng {

class Collider2D;
class Component;
class PhysicsWorld;
class Rigidbody2D;

class ContactDispatcher final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactDispatcher(PhysicsWorld& world) : _world(world) {}

  // True while the world steps: events then belong to the step.
  void SetStepping(bool stepping) { _stepping = stepping; }
  // Delivers what was recorded since the last dispatch (see PhysicsWorld for the order).
  void Dispatch();
  // Forgets every record (the world is going away).
  void Clear();

  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

 private:
  enum class Kind : uint8_t { Enter, Exit, Stay };
  struct Key {
    uint64_t a, b;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b); }
  };
  struct Event {
    Kind kind;
    bool trigger;
    Ref<Collider2D> a, b;
    uint64_t idA = 0, idB = 0;  // kept: the colliders may be gone when the event is delivered
    Ref<Rigidbody2D> bodyA, bodyB;
    int pointCount = 0;
    Vec2 points[2];
    Vec2 normal;  // from a towards b
    Vec2 velocityA, velocityB;
  };
  struct Touch {
    int count = 0;
    bool trigger = false;
    uint64_t enteredAt = 0;  // dispatch number of the step that began it
    Event record;            // the begin, for trigger stays
  };

  static Key KeyOf(const Collider2D& a, const Collider2D& b);
  bool Record(b2Contact* contact, Kind kind, Event& out) const;
  void Deliver(const Event& e);
  void DeliverSide(const Event& e, bool sideA);

  PhysicsWorld& _world;
  bool _stepping = false;
  bool _dispatching = false;
  uint64_t _dispatchCount = 0;
  std::vector<Event> _stepEvents;
  std::vector<Event> _queued;
  std::vector<Event> _delivering;
  std::unordered_map<Key, Touch, KeyHash> _touching;
  std::vector<Key> _triggers;  // touching trigger pairs, in the order they began
  std::vector<Event> _stays;
  std::vector<Ref<Component>> _receivers;
  Collision2D _collision;
};

}  // namespace eng
