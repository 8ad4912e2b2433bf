#pragma once
// The body and brain stem of every enemy. When created it fixes its level (one draw from the shared
// seeded generator when the run's enemy-level counter is set), life and strength. Every frame while
// alive it senses whether the target (the body of the object tagged "Player") is within reach and
// whether it is itself within its territory around its start point, and writes both to its state
// machine. The state machine (content) decides; its clips call the moves below through key-frame
// events. Both senses are false while the target's body is not simulated or missing.
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/LayerMask.h"
#include "game/fighters/body/Creature.h"
#include "game/fighters/effects/IConfused.h"

class CountedObject;
class Stat;

namespace eng {
class Collider2D;
}

class AITemplate : public Creature {
  ENG_TYPE(AITemplate, Creature)

  static constexpr const char* PLAYER_TAG = "Player";
  static constexpr const char* REACH_PARAMETER = "IsWithinReach";
  static constexpr const char* TERRITORY_PARAMETER = "IsWithinTerritory";

  eng::Event<> AboutToAttack;
  eng::Event<> DidAttack;
  eng::Event<> EnterReach;
  eng::Event<> LeaveReach;
  eng::Event<> LeaveTerritory;

  eng::Ref<eng::Rigidbody2D> targetRigidbody;
  eng::Ref<Creature> targetCreature;
  float territory = 20;
  bool isWithinTerritory = false;
  float reach = 20;
  bool isWithinReach = false;
  eng::Vec2 startPosition;
  Stat* _enemiesKilled = nullptr;
  CountedObject* _level = nullptr;
  int level = 1;

  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void Died(eng::Vec2 pos) override;

  float GetDistToTarget() const;
  float GetDeltaXToTarget() const;
  float GetDeltaYToTarget() const;
  float GetDistXToTarget() const;
  float GetDistYToTarget() const;
  float GetXDirectionToTarget() const { return GetDeltaXToTarget() < 0 ? -1.0f : 1.0f; }
  bool IsTargetToTheLeft() const { return GetDeltaXToTarget() < 0; }
  float GetDistToOrigin() const;
  float GetDeltaXToOrigin() const;
  float GetDeltaYToOrigin() const;
  float GetXDirectionToOrigin() const { return GetDeltaXToOrigin() < 0 ? -1.0f : 1.0f; }
  Creature* GetTargetCreature() const { return targetCreature.Get(); }
  // Draws one value from the seeded generator: f .. f + 3 with f = max(A - 2, 1), A the counter.
  int GetLevelNormal() const;
  // Draws one value from the seeded generator; always A / 2 + 1.
  int GetLevelEasy() const;
  std::vector<eng::Collider2D*> GetWithinArea(float radius, eng::LayerMask mask) const;

  // ---- moves, called by the state machine's clips ----
  // A force at `angle` degrees scaled by the remaining life ratio, and its torque.
  void ApplyMoveForce(float angle, float power);
  // Presses the enemy onto the ground under it (a negative power lifts it off).
  void GroundingForce(float power);
  // Pushes the enemy back from a ledge, at most once per `interval` of sensing time.
  void StayOnLand(float force, float interval, bool mustBeGrounded);
  // A radial push on every other body in the circle.
  void ExplosionForce(float strength, float radius, int mask);
  // Announce an attack once / finish it once.
  void ReadyToAttack();
  void DoneAttacking();

  static void Methods(eng::MethodTable<AITemplate>& m);

 protected:
  void UpdateWhileAlive() override;
  virtual void EnteredReach();
  virtual void LeftReach();
  virtual void EnteredTerritory();
  virtual void LeftTerritory();
  // The ground ray under the body at its default length hits.
  bool Grounded() const { return IsGrounded({0, 0}, checkOffset); }
  // Adds `force` to the enemy's own body (nothing without one).
  void AddOwnForce(eng::Vec2 force);
  float Life() const;

 private:
  void OnNoLife();
  eng::Vec2 BodyPosition() const;
  bool TargetSimulated() const;

  bool _aboutToAttackFired = false;
  float _stayOnLandTime = 0;
  InterfaceList<IConfused> _confusedItems;
};
