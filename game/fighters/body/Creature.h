#pragma once
// The body of every fighter: one rigid body with a PushForce on the same object and effect
// components below it, reached only through the fighter interfaces. The creature knows whether the
// fighter is dead, kills it when it leaves the arena or enters a trigger on a danger layer, brings
// it back on request (at once or eased along a path), keeps the list of creatures for
// nearest-creature queries, and has one freeze switch for the per-frame logic of every creature.
//
// Running out of life does not kill a creature; only Died does (arena, danger, Die()). OnDead is
// raised once per death; the death cause (1 arena, 2 danger) is written to the event hub first.
//
// The freeze switch belongs to the scene that was active when it was set to false: once that scene
// is gone it reads true again, so a later scene never starts frozen.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/body/IHit.h"
#include "game/fighters/body/InterfaceList.h"
#include "game/fighters/effects/IResetableEffect.h"
#include "game/framework/pause/Pauseable.h"

namespace eng {
class Animator;
class Scene;
class Transform;
}  // namespace eng

class LevelSegment;
class PauseableRigidbody;
class PushForce;
class RandomSound;

class Creature : public Pauseable {
  ENG_TYPE(Creature, Pauseable)

  static constexpr const char* DEAD_LAYER = "FloatingInWater";
  static constexpr const char* DEAD_TRIGGER = "Dead";
  static constexpr int DEATH_CAUSE_ARENA = 1;
  static constexpr int DEATH_CAUSE_DANGER = 2;

  // (creature, position): once per death.
  eng::Event<Creature*, eng::Vec2> OnDead;
  eng::Event<Creature*> WasDestroyed;
  // (creature, target position): at the end of every Resurect call.
  eng::Event<Creature*, eng::Vec2> Resurrect;
  // When a resurrection has finished: at once, or when the eased move ends.
  eng::Event<> ResurectDone;

  eng::LayerMask ground;
  float checkOffset = 2;
  eng::Ref<eng::Rigidbody2D> thisRigidbody;  // taken from the same object when empty
  bool dieFromMask = true;
  eng::LayerMask _danger;
  eng::Ref<eng::GameObject> centerOfMass;
  eng::Ref<eng::Animator> animator;
  eng::Ref<PushForce> pushForce;  // taken from the same object when empty
  eng::Ref<RandomSound> _dieSound;  // played when the creature dies; may be empty
  float groundedTime = 0;
  bool wasDeadUponResurect = false;
  // The play segment the creature belongs to; written by the segment when it gathers its enemies.
  eng::Ref<LevelSegment> segment;

  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void UpdateWithPause() override;
  void OnTriggerEnter(eng::Collider2D& other) override;

  // Brings the creature back at pos: time > 0 eases it there over `time` seconds of its own
  // pause-aware clock (it stays dead, and held still by physics, until the ease ends); otherwise it
  // is placed at once. Zeroes its motion, gives back the gravity scale it was made with, ends every
  // active CreatureEffect below it, takes every active AbyssItem below it out of its zone, then
  // refills life through the resettables.
  virtual void Resurect(eng::Vec2 pos, float time);
  virtual void DispatchResurectDone();
  // Kills the creature at pos, once.
  virtual void Died(eng::Vec2 pos);
  void Die();
  bool HasDied() const { return hasDied; }
  bool IsResurrecting() const { return static_cast<bool>(_ease); }

  // The freeze switch of every creature (see the header comment).
  static bool Active();
  static void SetActive(bool active);
  bool isActive() const { return _isActive; }
  void SetIsActive(bool active) { _isActive = active; }

  // A ray from the body's position + offsetPos straight down; distance -1 means checkOffset.
  eng::RaycastHit2D GetGroundHit(eng::Vec2 offsetPos, float distance) const;
  bool IsGrounded(eng::Vec2 offsetPos, float distance) const {
    return static_cast<bool>(GetGroundHit(offsetPos, distance));
  }
  bool IsOverDanger(eng::Vec2 offsetPos, float checkDistance) const;

  // The nearest listed creature to pos (by its object's position), the first on ties. The positions
  // are sorted once while no creature moves, starts or goes, so the per-frame queries of every
  // creature cost far less than one scan each.
  static Creature* GetClosestCreature(eng::Vec2 pos, const eng::GameObject* exludeGameobject,
                                      bool exludeDeadCreatures);
  // Every creature that has started and is not destroyed, in start order.
  static std::vector<Creature*> LivingCreatures();

  // The object's parent when created (none for a root object).
  eng::GameObject* originalParent() const { return _originalParent.Get(); }
  int originalLayer() const { return _originalLayer; }

 protected:
  // The subclasses' per-frame logic, while alive and not frozen.
  virtual void UpdateWhileAlive() {}
  bool hasDied = false;

 private:
  void OnLifeLost(float ratio, float amount);
  eng::Routine EaseToNewPosition(eng::Vec2 pos, float time);
  void StopEase();
  void HoldBody();
  void ReleaseBody();
  void OnSmoothResurectDone();

  bool _isActive = true;
  int _originalLayer = 0;
  eng::Ref<eng::GameObject> _originalParent;
  eng::CollisionDetectionMode2D _originalCollisionDetectionMode = eng::CollisionDetectionMode2D::Discrete;
  float _originalGravityScale = 1;
  InterfaceList<IResetableEffect> _resetables;
  InterfaceList<IHit> _hitItems;
  eng::RoutineHandle _ease{};
  bool _bodyHeld = false;
  eng::Ref<PauseableRigidbody> _heldBy;  // the pause adapter holding the body during an ease
  bool _heldSimulated = true;

  static inline bool s_active = true;
  static inline eng::Ref<eng::Scene> s_frozenBy;
  static inline std::vector<eng::Ref<Creature>> s_living;
  static inline uint64_t s_livingChanges = 0;  // bumped whenever s_living changes
  struct NearestIndex;
  static NearestIndex& Nearest();
};
