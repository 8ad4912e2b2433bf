#pragma once
// The physics world of one engine: owns the physics engine's world and takes part in the frame.
//
// Each fixed step (EngineSystem::OnPhysicsStep, after the components' physics-step hooks):
//   1. bodies and static colliders whose transforms moved since the last step are carried there;
//      joints and colliders waiting for a body are brought up to date;
//   2. the world steps (velocity and position iterations 8 and 3);
//   3. the poses of moving bodies are written to their transforms;
//   4. the contacts buffered during the step are dispatched to the contact hooks: first the ends
//      of contact that happened between steps (bodies and colliders destroyed or disabled), then
//      the step's enters and exits in the order they happened, then trigger stays.
// Nothing is acted on inside the physics engine's callbacks. Units: 1 world unit = 1 metre.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

class b2World;
class b2Body;

namespace eng {

class Collider2D;
class ContactDispatcher;
class DistanceJoint2D;
class Rigidbody2D;

class PhysicsWorld final : public EngineSystem {
 public:
  static constexpr int VELOCITY_ITERATIONS = 8;
  static constexpr int POSITION_ITERATIONS = 3;

  // The engine's world, made and registered on the first call (one per engine, kept until the
  // engine is destroyed).
  static PhysicsWorld& Install(Engine& engine);
  // The current engine's world, made on first use.
  static PhysicsWorld& Get();
  // The current engine's world, or nullptr when it has none (or there is no engine).
  static PhysicsWorld* Find();

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The physics engine's world, for tools and benchmarks; game code goes through the components.
  b2World& b2() { return *_world; }
  void SetGravity(Vec2 gravity);
  // Re-runs the contact filter for every collider (after a change of the layer matrix).
  void RefilterAll();

  // Steps the world by dt seconds (see the order above).
  void OnPhysicsStep(float dt) override;
  void OnLayerChanged(GameObject& object) override;

  // Attaches colliders waiting for a body and rebuilds joints whose settings changed. Runs before
  // every step and every query.
  void Flush();

  // ---- for the physics components ----
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void RebuildCollider(Collider2D& collider);
  void AddJoint(DistanceJoint2D& joint);
  void RemoveJoint(DistanceJoint2D& joint);
  // The static body joints without a connected body hold on to.
  b2Body* ground() const { return _ground; }

  void SetIgnored(Collider2D& a, Collider2D& b, bool ignore);
  bool IsIgnored(const Collider2D& a, const Collider2D& b) const;

 private:
  void Attach(Collider2D& c);
  void Detach(Collider2D& c);
  void ReattachBelow(GameObject& root);
  void PushMovedPoses(float dt);
  void WriteBackPoses();
  void DestroyJointsOf(b2Body* body);

  std::unique_ptr<b2World> _world;
  std::unique_ptr<ContactDispatcher> _contacts;
  b2Body* _ground = nullptr;
  std::vector<Rigidbody2D*> _bodies;      // enabled bodies, in enable order
  std::vector<Collider2D*> _colliders;    // enabled colliders, attached or waiting
  std::vector<DistanceJoint2D*> _joints;  // enabled joints, built or waiting
  std::vector<Rigidbody2D*> _written;     // scratch of the write-back
  struct IgnoredPair {
    Ref<Collider2D> a, b;
  };
  std::vector<IgnoredPair> _ignoredPairs;  // few: looked up when two colliders' boxes first meet
  bool _pendingAttach = false;
};

}  // namespace eng
