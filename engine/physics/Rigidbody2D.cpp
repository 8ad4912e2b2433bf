/*
 * Passes a component's settings to a Box2D body while one exists and holds them while it does not.
 * PhysicsWorld makes the b2Body on enable and removes it on disable; the velocity and pose getters
 * prefer the live body over the stored value. Changes to mass, centre, type or frozen rotation end
 * in ApplyMass, because Box2D works out mass from the shapes and would lose the set value.
 * MovePosition and MoveRotation only leave a target for the next step.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

using b2convert::B2;
using b2convert::V2;

namespace {
// A floor for a mass that came in through Fields, past SetMass's check; Box2D would turn a mass of
// 0 into 1.
constexpr float MIN_MASS = 1e-4f;

bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

// Non-finite values would corrupt the whole world: refused where they come in.
bool Rigidbody2D::Accept(Vec2 v, const char* what) const {
  if (Finite(v)) return true;
  Debug::LogError("Rigidbody2D on " + gameObject().name + ": " + what + " is not a finite number; ignored");
  return false;
}
bool Rigidbody2D::Accept(float v, const char* what) const {
  return Accept(Vec2{v, 0}, what);
}

Rigidbody2D::~Rigidbody2D() {
  if (_world) _world->RemoveBody(*this);
}

void Rigidbody2D::Fields(FieldVisitor& v) {
  v("bodyType", _bodyType);
  v("simulated", _simulated);
  v("mass", _mass);
  v("drag", _drag);
  v("angularDrag", _angularDrag);
  v("gravityScale", _gravityScale);
  v("collisionDetectionMode", _collisionDetectionMode);
  v("freezeRotation", _freezeRotation);
}

void Rigidbody2D::OnEnable() {
  PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (_world) _world->RemoveBody(*this);
}

void Rigidbody2D::ApplyMass() {
  if (!_body || _body->GetType() != b2_dynamicBody) return;
  // Drops the result of the last call, so mass, centre and inertia come from the shapes alone
  // again.
  _body->ResetMassData();
  b2MassData md;
  _body->GetMassData(&md);
  const float m0 = md.mass;
  const b2Vec2 c0 = md.center;
  // Box2D gives inertia about the body's origin, so it is moved to the centre, scaled by the mass
  // ratio and moved back. A 2 by 1 box of density 1 centred at (1, 0) has mass 2 and central
  // inertia 0.83; with _mass 6 that becomes 2.5, and md.I is 2.5 + 6 * 1 = 8.5.
  const float centralInertia0 = md.I - m0 * b2Dot(c0, c0);
  const float m = std::max(_mass, MIN_MASS);
  const float centralInertia = m0 > 0 ? centralInertia0 * (m / m0) : 0;
  const b2Vec2 c = _customCenter ? B2(_centerOfMass) : c0;
  md.mass = m;
  md.center = c;
  // Without rotational inertia (no shapes with area) the body does not turn.
  md.I = centralInertia > 1e-9f * m ? centralInertia + m * b2Dot(c, c) : 0;
  _body->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  _bodyType = type;
  if (_body) _body->SetType(B2(type));
  ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (_simulated == simulated) return;
  _simulated = simulated;
  if (!_body) return;
  if (simulated) {
    // Carry the body to wherever the transform went while it was off.
    const Transform& t = transform();
    _body->SetTransform(B2(t.position2()), t.rotation() * DEG2RAD);
    _syncedVersion = t.version();
  }
  // Enabled after the move, so the shapes enter the world at the new pose.
  _body->SetEnabled(simulated);
}

// _velocity can be out of date while a body exists; RemoveBody refreshes it from the body.
Vec2 Rigidbody2D::velocity() const {
  return _body ? V2(_body->GetLinearVelocity()) : _velocity;
}
void Rigidbody2D::SetVelocity(Vec2 v) {
  if (!Accept(v, "a velocity")) return;
  _velocity = v;
  if (_body) _body->SetLinearVelocity(B2(v));
}
float Rigidbody2D::angularVelocity() const {
  return _body ? _body->GetAngularVelocity() * RAD2DEG : _angularVelocity;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!Accept(degreesPerSecond, "an angular velocity")) return;
  _angularVelocity = degreesPerSecond;
  if (_body) _body->SetAngularVelocity(degreesPerSecond * DEG2RAD);
}

void Rigidbody2D::SetGravityScale(float scale) {
  _gravityScale = scale;
  if (_body) {
    _body->SetGravityScale(scale);
    _body->SetAwake(true);
  }
}
void Rigidbody2D::SetDrag(float drag) {
  _drag = drag;
  if (_body) _body->SetLinearDamping(drag);
}
void Rigidbody2D::SetAngularDrag(float drag) {
  _angularDrag = drag;
  if (_body) _body->SetAngularDamping(drag);
}
void Rigidbody2D::SetMass(float mass) {
  // The negated test catches NaN, and isfinite catches infinity.
  if (!(mass > 0) || !std::isfinite(mass)) {
    Debug::LogWarning("Rigidbody2D on " + gameObject().name + ": mass " + std::to_string(mass) +
                      " refused; a mass must be above 0");
    return;
  }
  _mass = mass;
  ApplyMass();
}
// GetInertia is about the body's origin; taking off the mass times the squared distance gives it
// about the centre of mass.
float Rigidbody2D::inertia() const {
  return _body ? _body->GetInertia() -
                     _body->GetMass() * b2Dot(_body->GetLocalCenter(), _body->GetLocalCenter())
               : 0;
}
Vec2 Rigidbody2D::centerOfMass() const {
  if (_customCenter) return _centerOfMass;
  return _body ? V2(_body->GetLocalCenter()) : Vec2{};
}
void Rigidbody2D::SetCenterOfMass(Vec2 local) {
  _customCenter = true;
  _centerOfMass = local;
  ApplyMass();
}
void Rigidbody2D::ResetCenterOfMass() {
  _customCenter = false;
  ApplyMass();
}
Vec2 Rigidbody2D::worldCenterOfMass() const {
  return _body ? V2(_body->GetWorldCenter()) : transform().TransformPoint(centerOfMass());
}
void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
  _collisionDetectionMode = mode;
  if (_body) _body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}
void Rigidbody2D::SetFreezeRotation(bool freeze) {
  _freezeRotation = freeze;
  if (_body) {
    _body->SetFixedRotation(freeze);
    // SetFixedRotation recomputes mass from the shapes, so the set mass is put back.
    ApplyMass();
  }
}

Vec2 Rigidbody2D::position() const {
  return _body ? V2(_body->GetPosition()) : transform().position2();
}
void Rigidbody2D::SetPosition(Vec2 p) {
  if (!Accept(p, "a position")) return;
  Transform& t = transform();
  t.SetPosition(p);
  if (!_body) return;
  _body->SetTransform(B2(p), _body->GetAngle());
  _body->SetAwake(true);
  // Marks the transform as already followed, so PushMovedPoses does not teleport the body again.
  _syncedVersion = t.version();
}
float Rigidbody2D::rotation() const {
  return _body ? _body->GetAngle() * RAD2DEG : transform().rotation();
}
void Rigidbody2D::SetRotation(float degrees) {
  if (!Accept(degrees, "a rotation")) return;
  Transform& t = transform();
  t.SetRotation(degrees);
  if (!_body) return;
  _body->SetTransform(_body->GetPosition(), degrees * DEG2RAD);
  _body->SetAwake(true);
  _syncedVersion = t.version();
}
void Rigidbody2D::MovePosition(Vec2 p) {
  if (!Accept(p, "a move target")) return;
  _hasMoveTarget = true;
  _moveTarget = p;
}
// The target is on the unwrapped scale of rotation(): from 350, a target of 370 turns on by 20 and
// one of 10 turns back by 340.
void Rigidbody2D::MoveRotation(float degrees) {
  if (!Accept(degrees, "a move rotation")) return;
  _hasMoveRotation = true;
  _moveRotation = degrees;
}

// Without a body the force is dropped, not kept for later as a velocity is.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!_body || !Accept(force, "a force")) return;
  if (mode == ForceMode2D::Impulse)
    _body->ApplyLinearImpulseToCenter(B2(force), true);
  else
    _body->ApplyForceToCenter(B2(force), true);
}
// Off the centre of mass a force also turns the body: (0, 10) applied 2 units to its right gives a
// torque of 20.
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPosition, ForceMode2D mode) {
  if (!_body || !Accept(force, "a force") || !Accept(worldPosition, "a force's position")) return;
  if (mode == ForceMode2D::Impulse)
    _body->ApplyLinearImpulse(B2(force), B2(worldPosition), true);
  else
    _body->ApplyForce(B2(force), B2(worldPosition), true);
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!_body || !Accept(torque, "a torque")) return;
  if (mode == ForceMode2D::Impulse)
    _body->ApplyAngularImpulse(torque, true);
  else
    _body->ApplyTorque(torque, true);
}
// Adds the turning part to the linear velocity: at 2 radians per second, a point 3 units right of
// the centre gains (0, 6). Without a body the kept linear velocity is returned alone.
Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
  return _body ? V2(_body->GetLinearVelocityFromWorldPoint(B2(worldPoint))) : _velocity;
}

bool Rigidbody2D::isAwake() const {
  return _body && _body->IsAwake();
}
void Rigidbody2D::WakeUp() {
  if (_body) _body->SetAwake(true);
}
// Box2D also zeroes the velocities and pending forces of a body put to sleep.
void Rigidbody2D::Sleep() {
  if (_body) _body->SetAwake(false);
}

}  // namespace eng
