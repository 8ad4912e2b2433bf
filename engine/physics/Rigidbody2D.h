#pragma once
// A rigid body: the object (and the colliders on it and below it) moved by the physics world.
//
// The body exists while the component is enabled on an active object. Its pose follows the
// transform both ways: after each physics step the world writes the body's pose to the transform;
// a transform moved by code (or the position and rotation setters) carries the body there before
// the next step, as a teleport that wakes it. Angles are degrees at this API; torque is in
// newton-metres. Values set while the body does not exist are kept and used when it is made.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace eng {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };
// Force: added to the forces of the next physics step (calls between two steps add up; the step
// clears them). Impulse: changes the velocity at once.
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Component {
  ENG_TYPE(Rigidbody2D, Component)

  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return _bodyType; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }

  // Off: the body takes no part in the simulation (no contacts, no motion; its contacts end), and
  // the transform may move it. Back on, it continues from the transform's pose with its velocity.
  bool simulated() const { return _simulated; }
  void SetSimulated(bool simulated);

  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  float gravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  float drag() const { return _drag; }  // linear damping
  void SetDrag(float drag);
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  // The body's mass whatever its colliders' sizes; the inertia follows the colliders' shapes.
  float mass() const { return _mass; }
  void SetMass(float mass);
  float inertia() const;
  // Centre of mass in the body's local space: the colliders' centroid until set.
  Vec2 centerOfMass() const;
  void SetCenterOfMass(Vec2 local);
  void ResetCenterOfMass();
  Vec2 worldCenterOfMass() const;
  CollisionDetectionMode2D collisionDetectionMode() const { return _collisionDetectionMode; }
  void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
  bool freezeRotation() const { return _freezeRotation; }
  void SetFreezeRotation(bool freeze);

  // World pose of the body. The setters move the body and the transform at once (a teleport).
  Vec2 position() const;
  void SetPosition(Vec2 p);
  float rotation() const;  // degrees, not wrapped
  void SetRotation(float degrees);
  // Moves the body to `p` during the next physics step, as motion: it pushes what is in the way
  // and keeps its velocity afterwards.
  void MovePosition(Vec2 p);
  void MoveRotation(float degrees);

  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPosition, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // The velocity of the body's material at a world point.
  Vec2 GetPointVelocity(Vec2 worldPoint) const;

  bool isAwake() const;
  bool isSleeping() const { return !isAwake(); }
  void WakeUp();
  void Sleep();

  void Fields(FieldVisitor& v);
  void OnEnable() override;
  void OnDisable() override;

  // ---- for the physics layer ----
  b2Body* body() const { return _body; }

 private:
  friend class PhysicsWorld;
  void ApplyMass();  // after the colliders on the body change
  bool Accept(Vec2 v, const char* what) const;
  bool Accept(float v, const char* what) const;

  RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
  bool _simulated = true;
  float _mass = 1;
  float _drag = 0;
  float _angularDrag = 0.05f;
  float _gravityScale = 1;
  CollisionDetectionMode2D _collisionDetectionMode = CollisionDetectionMode2D::Discrete;
  bool _freezeRotation = false;

  Vec2 _velocity;              // kept while there is no body
  float _angularVelocity = 0;  // degrees per second, kept while there is no body
  bool _customCenter = false;
  Vec2 _centerOfMass;

  PhysicsWorld* _world = nullptr;
  b2Body* _body = nullptr;
  unsigned _syncedVersion = 0;  // transform version the body's pose matches
  bool _wasAwake = false;
  bool _hasMoveTarget = false;
  bool _hasMoveRotation = false;
  Vec2 _moveTarget;
  float _moveRotation = 0;
  Vec2 _velocityBeforeMove;
  float _angularVelocityBeforeMove = 0;
};

}  // namespace eng

ENG_ENUM(eng::RigidbodyType2D, {"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2})
ENG_ENUM(eng::CollisionDetectionMode2D, {"Discrete", 0}, {"Continuous", 1})
ENG_ENUM(eng::ForceMode2D, {"Force", 0}, {"Impulse", 1})
