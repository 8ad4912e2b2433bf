/*
 * Keeps a Box2D world and the engine's components in agreement. Bodies, colliders and joints
 * register here; a collider's shapes go on the nearest enabled body at or above its object, or
 * else on a static body of its own. OnPhysicsStep brings waiting parts and moved transforms into
 * the world, steps it, writes poses back and then dispatches contacts. Transform version numbers
 * tell a pose the world wrote from a move made by other code. Shapes enter through Attach and
 * leave through Detach, so a change of body or scale is one followed by the other.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"

namespace eng {

using b2convert::B2;
using b2convert::V2;

namespace {
// Absolute tolerance, so rounding in a recomputed relative pose does not cause shapes to be
// rebuilt.
constexpr float POSE_EPSILON = 1e-5f;

bool Finite(Vec2 p, float angle) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(angle);
}

// A transform at a non-finite pose would corrupt the physics world: the body stays where it was.
bool PoseAccepted(const Transform& t, Vec2 p, float angle) {
  if (Finite(p, angle)) return true;
  Debug::LogError("Physics: " + t.gameObject().name +
                  " was moved to a non-finite pose; its body stays where it was");
  return false;
}

bool Near(Vec2 a, Vec2 b) {
  return std::fabs(a.x - b.x) <= POSE_EPSILON && std::fabs(a.y - b.y) <= POSE_EPSILON;
}

// The nearest enabled body in the world on the collider's object or an ancestor.
Rigidbody2D* NearestBody(const Collider2D& c) {
  // A body that is disabled or has no b2Body is passed over, so the collider falls to the next one
  // up; RemoveBody depends on this.
  for (const Transform* t = &c.transform(); t; t = t->parent())
    for (Rigidbody2D* rb : t->gameObject().GetComponents<Rigidbody2D>())
      if (rb->body() && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

// An object being destroyed gets no shapes: when its body goes first, RemoveBody would otherwise
// give the colliders left behind new static bodies.
bool WantsWorld(const Component& c) {
  return c.isActiveAndEnabled() && !c.gameObject().isDestroying();
}

// Places the collider relative to its body. Box2D bodies have no scale, so the full world scale
// goes into the shapes. With a body at (2, 0) turned 90 degrees and a collider at (2, 3), the
// difference (0, 3) is turned back by 90 and the origin is (3, 0).
ColliderFrame FrameOf(const Collider2D& c, const Rigidbody2D* rb) {
  const Transform& ct = c.transform();
  ColliderFrame frame;
  frame.scale = ct.lossyScale();
  if (rb && &rb->transform() != &ct) {
    const Transform& bt = rb->transform();
    frame.origin = (ct.position2() - bt.position2()).Rotated(-bt.rotation());
    frame.angle = mathf::WrapAngle(ct.rotation() - bt.rotation());
  }
  return frame;
}
}  // namespace

PhysicsWorld& PhysicsWorld::Install(Engine& engine) {
  return engine.OwnedSystem<PhysicsWorld>();
}

PhysicsWorld& PhysicsWorld::Get() {
  return Install(Engine::Current());
}

PhysicsWorld* PhysicsWorld::Find() {
  Engine* e = Engine::TryCurrent();
  return e ? e->FindSystem<PhysicsWorld>() : nullptr;
}

PhysicsWorld::PhysicsWorld()
    : _world(std::make_unique<b2World>(B2(Physics2D::gravity()))),
      _contacts(std::make_unique<ContactDispatcher>(*this)) {
  _world->SetContactListener(_contacts.get());
  _world->SetContactFilter(_contacts.get());
  b2BodyDef def;
  _ground = _world->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
  // The engine destroys its systems after its teardown, so no component should be left here; any
  // that is must not point into the world once it is gone.
  for (Rigidbody2D* rb : _bodies) {
    rb->_body = nullptr;
    rb->_world = nullptr;
  }
  for (Collider2D* c : _colliders) {
    c->_fixtures.clear();
    c->_ownBody = nullptr;
    c->_attached = nullptr;
    c->_world = nullptr;
    c->_registered = false;
  }
  for (DistanceJoint2D* j : _joints) {
    j->_joint = nullptr;
    j->_world = nullptr;
  }
  _world->SetContactListener(nullptr);
  _world->SetContactFilter(nullptr);
  _contacts->Clear();
  // Reset by hand because members are destroyed in reverse order of declaration, which would free
  // the dispatcher before the world.
  _world.reset();
}

// A sleeping body is not moved by gravity, so dynamic ones are woken to feel the change.
void PhysicsWorld::SetGravity(Vec2 gravity) {
  _world->SetGravity(B2(gravity));
  for (Rigidbody2D* rb : _bodies)
    if (rb->_body->GetType() == b2_dynamicBody) rb->_body->SetAwake(true);
}

void PhysicsWorld::RefilterAll() {
  for (Collider2D* c : _colliders)
    for (b2Fixture* f : c->_fixtures) f->Refilter();
}

// ---- bodies ------------------------------------------------------------------------------------
void PhysicsWorld::AddBody(Rigidbody2D& rb) {
  if (rb._body) return;
  const Transform& t = rb.transform();
  b2BodyDef def;
  def.type = B2(rb._bodyType);
  // On a refused pose the definition's defaults stand: the body starts at the origin with no
  // rotation.
  if (PoseAccepted(t, t.position2(), t.rotation())) {
    def.position = B2(t.position2());
    def.angle = t.rotation() * DEG2RAD;
  }
  def.linearVelocity = B2(rb._velocity);
  def.angularVelocity = rb._angularVelocity * DEG2RAD;
  def.linearDamping = rb._drag;
  def.angularDamping = rb._angularDrag;
  def.gravityScale = rb._gravityScale;
  def.bullet = rb._collisionDetectionMode == CollisionDetectionMode2D::Continuous;
  def.fixedRotation = rb._freezeRotation;
  def.enabled = rb._simulated;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb._body = _world->CreateBody(&def);
  rb._world = this;
  rb._syncedVersion = t.version();
  rb._wasAwake = true;
  _bodies.push_back(&rb);
  // Colliders here and below may sit on static bodies of their own or on a farther ancestor's;
  // they move over now that NearestBody can find this one.
  ReattachBelow(rb.gameObject());
  // Needed even after the move, since a body without colliders gets its mass nowhere else.
  rb.ApplyMass();
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
  rb._world = nullptr;
  std::erase(_bodies, &rb);
  if (!rb._body) return;
  b2Body* body = rb._body;
  // Kept for a later return of the body (re-enabled component or object).
  rb._velocity = V2(body->GetLinearVelocity());
  rb._angularVelocity = body->GetAngularVelocity() * RAD2DEG;
  // DestroyBody also frees the joints on a body, which would leave the joint components with
  // dangling pointers.
  DestroyJointsOf(body);
  std::vector<Collider2D*> moved;
  for (Collider2D* c : _colliders)
    if (c->_attached == &rb) {
      // Detached while the body still exists, since its fixtures are destroyed through it;
      // attached again only once _body is null, so NearestBody picks another.
      Detach(*c);
      moved.push_back(c);
    }
  rb._body = nullptr;
  _world->DestroyBody(body);
  for (Collider2D* c : moved) Attach(*c);
}

// Colliders whose nearest body is unchanged keep their fixtures, and with them their contacts.
void PhysicsWorld::ReattachBelow(GameObject& root) {
  for (Collider2D* c : root.GetComponentsInChildren<Collider2D>())
    if (c->_registered && NearestBody(*c) != c->_attached) {
      Detach(*c);
      Attach(*c);
    }
}

// ---- colliders ---------------------------------------------------------------------------------
void PhysicsWorld::AddCollider(Collider2D& c) {
  if (c._registered) return;
  c._registered = true;
  c._world = this;
  _colliders.push_back(&c);
  Attach(c);
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
  Detach(c);
  c._registered = false;
  c._world = nullptr;
  std::erase(_colliders, &c);
}

void PhysicsWorld::RebuildCollider(Collider2D& c) {
  if (!c._registered) return;
  Detach(c);
  Attach(c);
}

void PhysicsWorld::Attach(Collider2D& c) {
  if (c._placed) return;
  if (!WantsWorld(c)) {
    _pendingAttach = true;  // it may come back without a new enable (a body that was in its way)
    return;
  }
  Rigidbody2D* rb = NearestBody(c);
  const ColliderFrame frame = FrameOf(c, rb);
  b2Body* body = nullptr;
  if (rb) {
    body = rb->_body;
  } else {
    const Transform& t = c.transform();
    b2BodyDef def;
    def.type = b2_staticBody;
    if (PoseAccepted(t, t.position2(), t.rotation())) {
      def.position = B2(t.position2());
      def.angle = t.rotation() * DEG2RAD;
    }
    body = c._ownBody = _world->CreateBody(&def);
  }
  // Density 1 gives ApplyMass a centroid and an inertia to scale to the body's own mass; a static
  // body needs neither.
  ShapeBuilder builder(c, *body, frame, rb ? 1.0f : 0.0f);
  c.BuildShapes(builder);
  c._placed = true;
  c._attached = rb;
  c._builtOrigin = frame.origin;
  c._builtAngle = frame.angle;
  c._builtScale = frame.scale;
  c._syncedVersion = c.transform().version();
  if (rb) rb->ApplyMass();
}

void PhysicsWorld::Detach(Collider2D& c) {
  if (!c._placed) return;
  c._placed = false;
  Rigidbody2D* rb = c._attached;
  c._attached = nullptr;
  if (c._ownBody) {
    _world->DestroyBody(c._ownBody);  // its shapes go with it
    c._ownBody = nullptr;
  } else if (!c._fixtures.empty()) {
    b2Body* body = c._fixtures.front()->GetBody();
    for (b2Fixture* f : c._fixtures) body->DestroyFixture(f);
  }
  c._fixtures.clear();
  if (rb && rb->_body) rb->ApplyMass();
}

// ---- joints ------------------------------------------------------------------------------------
void PhysicsWorld::AddJoint(DistanceJoint2D& j) {
  if (j._world) return;
  j._world = this;
  _joints.push_back(&j);
  j.Sync(*this);
}

void PhysicsWorld::RemoveJoint(DistanceJoint2D& j) {
  j.Destroy(*this);
  j._world = nullptr;
  std::erase(_joints, &j);
}

// The components stay listed in _joints, so the next Flush calls Sync on them again.
void PhysicsWorld::DestroyJointsOf(b2Body* body) {
  for (DistanceJoint2D* j : _joints)
    if (j->_joint && (j->_builtA == body || j->_builtB == body)) j->Destroy(*this);
}

// ---- ignored pairs -----------------------------------------------------------------------------
void PhysicsWorld::SetIgnored(Collider2D& a, Collider2D& b, bool ignore) {
  std::erase_if(_ignoredPairs, [](const IgnoredPair& p) { return !p.a || !p.b; });
  auto it = std::find_if(_ignoredPairs.begin(), _ignoredPairs.end(), [&](const IgnoredPair& p) {
    return (p.a == &a && p.b == &b) || (p.a == &b && p.b == &a);
  });
  const bool found = it != _ignoredPairs.end();
  if (ignore == found) return;
  if (ignore)
    _ignoredPairs.push_back({Ref<Collider2D>(&a), Ref<Collider2D>(&b)});
  else
    _ignoredPairs.erase(it);
  // Contacts the two already have are filtered again, so the change is not limited to pairs that
  // meet later.
  for (b2Fixture* f : a._fixtures) f->Refilter();
  for (b2Fixture* f : b._fixtures) f->Refilter();
}

bool PhysicsWorld::IsIgnored(const Collider2D& a, const Collider2D& b) const {
  for (const IgnoredPair& p : _ignoredPairs)
    if ((p.a.Get() == &a && p.b.Get() == &b) || (p.a.Get() == &b && p.b.Get() == &a)) return true;
  return false;
}

// ---- the step ----------------------------------------------------------------------------------
void PhysicsWorld::Flush() {
  if (_pendingAttach) {
    // Cleared before the loop, because Attach sets it again for a collider that still has to wait.
    _pendingAttach = false;
    for (size_t i = 0; i < _colliders.size(); ++i) Attach(*_colliders[i]);
  }
  for (size_t i = 0; i < _joints.size(); ++i) _joints[i]->Sync(*this);
}

void PhysicsWorld::PushMovedPoses(float dt) {
  for (Rigidbody2D* rb : _bodies) {
    b2Body* body = rb->_body;
    const Transform& t = rb->transform();
    const unsigned v = t.version();
    if (v != rb->_syncedVersion) {
      // Taken before the pose is checked, so a refused pose is logged once per move and not at
      // every step.
      rb->_syncedVersion = v;
      const Vec2 p = t.position2();
      const float angle = t.rotation() * DEG2RAD;
      if (PoseAccepted(t, p, angle)) {
        body->SetTransform(B2(p), angle);
        if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
      }
    }
    if (rb->_hasMoveTarget || rb->_hasMoveRotation) {
      // A move becomes the velocity that covers the distance in one step: from x = 2 to 3 with dt
      // 0.02 it is 50. WriteBackPoses puts the saved velocity back afterwards.
      rb->_velocityBeforeMove = V2(body->GetLinearVelocity());
      rb->_angularVelocityBeforeMove = body->GetAngularVelocity();
      if (rb->_hasMoveTarget) body->SetLinearVelocity(B2((rb->_moveTarget - V2(body->GetPosition())) / dt));
      if (rb->_hasMoveRotation)
        body->SetAngularVelocity((rb->_moveRotation * DEG2RAD - body->GetAngle()) / dt);
      body->SetAwake(true);
    }
  }
  for (size_t i = 0; i < _colliders.size(); ++i) {
    Collider2D* c = _colliders[i];
    if (!c->_placed) continue;
    const Transform& t = c->transform();
    if (c->_ownBody) {
      const unsigned v = t.version();
      if (v == c->_syncedVersion) continue;
      c->_syncedVersion = v;
      const Vec2 p = t.position2();
      const float angle = t.rotation() * DEG2RAD;
      if (PoseAccepted(t, p, angle)) c->_ownBody->SetTransform(B2(p), angle);
      // A new position or angle only moves the static body, but scale is built into the shapes.
      if (!Near(t.lossyScale(), c->_builtScale)) RebuildCollider(*c);
    } else if (c->_attached) {
      // A collider on its own object below the body: follow its moves relative to the body.
      const unsigned v = t.version();
      if (v == c->_syncedVersion) continue;
      c->_syncedVersion = v;
      const ColliderFrame f = FrameOf(*c, c->_attached);
      // When the body and the collider's object move together the version changes but the frame
      // does not, so the fixtures and their contacts stay.
      if (!Near(f.origin, c->_builtOrigin) || std::fabs(mathf::DeltaAngle(f.angle, c->_builtAngle)) > 1e-3f ||
          !Near(f.scale, c->_builtScale))
        RebuildCollider(*c);
    }
  }
}

void PhysicsWorld::WriteBackPoses() {
  _written.clear();
  for (Rigidbody2D* rb : _bodies) {
    b2Body* body = rb->_body;
    // The step does not move these bodies, so their transforms are left alone.
    if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
    const bool awake = body->IsAwake();
    // A body that fell asleep in this step still moved in it.
    if (!awake && !rb->_wasAwake) continue;
    rb->_wasAwake = awake;
    Transform& t = rb->transform();
    t.SetPosition(V2(body->GetPosition()));
    t.SetRotation(body->GetAngle() * RAD2DEG);
    _written.push_back(rb);
  }
  // Versions are taken once every pose is written: a body below another moved with it.
  for (Rigidbody2D* rb : _written) rb->_syncedVersion = rb->transform().version();
  for (Rigidbody2D* rb : _bodies) {
    // Looks at all bodies, not just the written ones, since a target set on a static or disabled
    // body must be cleared too.
    if (!rb->_hasMoveTarget && !rb->_hasMoveRotation) continue;
    if (rb->_hasMoveTarget) rb->_body->SetLinearVelocity(B2(rb->_velocityBeforeMove));
    if (rb->_hasMoveRotation) rb->_body->SetAngularVelocity(rb->_angularVelocityBeforeMove);
    rb->_hasMoveTarget = rb->_hasMoveRotation = false;
  }
}

void PhysicsWorld::OnPhysicsStep(float dt) {
  // Written this way to refuse NaN as well; dt is a divisor in PushMovedPoses.
  if (!(dt > 0)) return;
  Flush();
  PushMovedPoses(dt);
  _contacts->SetStepping(true);
  _world->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  _contacts->SetStepping(false);
  WriteBackPoses();
  // Comes last, so contact hooks see the new transforms and may add or remove bodies, which Box2D
  // forbids while it steps.
  _contacts->Dispatch();
}

void PhysicsWorld::OnLayerChanged(GameObject& object) {
  for (Collider2D* c : object.GetComponents<Collider2D>())
    for (b2Fixture* f : c->_fixtures) f->Refilter();
}

}  // namespace eng
