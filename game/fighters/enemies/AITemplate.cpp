/*
 * Gives enemies their level, target, sensing and force helpers, which derived classes and clips
 * build on. OnCreate turns the level into life and strength and subscribes to NoLife; OnStart
 * finds the player by tag. Each update compares distances with territory and reach and calls the
 * enter and leave handlers only on a change, which keeps the animator's parameters in step. The
 * force helpers for the enemy's own body do nothing when it has none.
 */
#include "game/fighters/enemies/AITemplate.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/fighters/body/PushForce.h"
#include "game/economy/CountedObject.h"
#include "game/framework/utils/MathUtils.h"
#include "game/framework/utils/SeededRandom.h"
#include "game/modes/Stat.h"

void AITemplate::Fields(eng::FieldVisitor& v) {
  v("territory", territory);
  v("reach", reach);
  v("_enemiesKilled", _enemiesKilled);
  v("_level", _level);
  v("level", level);
}

void AITemplate::Methods(eng::MethodTable<AITemplate>& m) {
  m.Add("ApplyMoveForce", &AITemplate::ApplyMoveForce);
  m.Add("GroundingForce", &AITemplate::GroundingForce);
  m.Add("StayOnLand", &AITemplate::StayOnLand);
  m.Add("ExplosionForce", &AITemplate::ExplosionForce);
  m.Add("ReadyToAttack", &AITemplate::ReadyToAttack);
  m.Add("DoneAttacking", &AITemplate::DoneAttacking);
}

// An amount of 10 gives f = 8 and a draw from Range(8, 12). The floor of 1 keeps small amounts
// from giving level 0 or less, and the saturating steps keep extreme ones from wrapping.
int AITemplate::GetLevelNormal() const {
  const int f = std::max(CountedObject::SaturatingSubtract(_level ? _level->Amount() : 0, 2), 1);
  return SeededRandom::Range(f, CountedObject::SaturatingAdd(f, 4));
}

// Integer halving: amounts 0 and 1 both draw from Range(1, 2), amount 2 from Range(2, 3).
int AITemplate::GetLevelEasy() const {
  const int a = (_level ? _level->Amount() : 0) / 2;
  return SeededRandom::Range(a + 1, a + 2);
}

void AITemplate::OnCreate() {
  Creature::OnCreate();
  // Without _level, the level set in the content stands.
  if (_level) level = _level->Amount() > 2 ? GetLevelNormal() : GetLevelEasy();
  if (auto* push = pushForce.Get()) {
    // Level 1 gives 20 life and multiplier 1, level 3 gives 60 and 2.
    push->SetLife(static_cast<float>(level) * 20);
    push->stealStengthMultilplier = static_cast<float>(level - 1) * 0.5f + 1;
    push->onlyReceiveForceIfLifeRatioIsBelow = 0.5f;
    // Needs the matching Remove in OnDestroy, since the subscription points at this object.
    push->NoLife.Add(this, &AITemplate::OnNoLife);
  }
  _confusedItems.Collect(gameObject(), true);
  // Territory, GetDistToOrigin and the moves back home are all measured from this point.
  startPosition = BodyPosition();
}

void AITemplate::OnStart() {
  Creature::OnStart();
  // With no tagged player, or one without a body, there is nothing to sense: TargetSimulated is
  // false and both zone flags stay false.
  if (eng::GameObject* player = eng::GameObject::FindWithTag(PLAYER_TAG)) {
    targetRigidbody.Reset(player->GetComponent<eng::Rigidbody2D>());
    if (targetRigidbody) targetCreature.Reset(targetRigidbody->gameObject().GetComponent<Creature>());
  }
}

void AITemplate::OnDestroy() {
  Creature::OnDestroy();
  if (auto* push = pushForce.Get()) push->NoLife.Remove(this, &AITemplate::OnNoLife);
}

void AITemplate::Died(eng::Vec2 pos) {
  // Read before the base call, which can set hasDied, so that dying twice counts as one kill.
  const bool wasDead = hasDied;
  Creature::Died(pos);
  if (!wasDead && _enemiesKilled) _enemiesKilled->Add(1);
}

eng::Vec2 AITemplate::BodyPosition() const {
  const eng::Rigidbody2D* body = thisRigidbody.Get();
  return body ? body->position() : transform().position2();
}

bool AITemplate::TargetSimulated() const {
  const eng::Rigidbody2D* t = targetRigidbody.Get();
  return t && t->simulated() && t->isActiveAndEnabled();
}

namespace {
// With no target the caller passes the enemy's own position, so every distance and delta comes out
// as 0, the same as standing on the target. Check TargetSimulated where that difference matters.
eng::Vec2 TargetPos(const eng::Ref<eng::Rigidbody2D>& t, eng::Vec2 fallback) {
  return t ? t->position() : fallback;
}
}  // namespace

float AITemplate::GetDistToTarget() const {
  return eng::Vec2::Distance(TargetPos(targetRigidbody, BodyPosition()), BodyPosition());
}
float AITemplate::GetDeltaXToTarget() const {
  return TargetPos(targetRigidbody, BodyPosition()).x - BodyPosition().x;
}
float AITemplate::GetDeltaYToTarget() const {
  return TargetPos(targetRigidbody, BodyPosition()).y - BodyPosition().y;
}
float AITemplate::GetDistXToTarget() const {
  return std::fabs(GetDeltaXToTarget());
}
float AITemplate::GetDistYToTarget() const {
  return std::fabs(GetDeltaYToTarget());
}
float AITemplate::GetDistToOrigin() const {
  return eng::Vec2::Distance(startPosition, BodyPosition());
}
float AITemplate::GetDeltaXToOrigin() const {
  return startPosition.x - BodyPosition().x;
}
float AITemplate::GetDeltaYToOrigin() const {
  return startPosition.y - BodyPosition().y;
}

std::vector<eng::Collider2D*> AITemplate::GetWithinArea(float radius, eng::LayerMask mask) const {
  return eng::Physics2D::OverlapCircleAll(BodyPosition(), radius, mask);
}

void AITemplate::UpdateWhileAlive() {
  Creature::UpdateWhileAlive();
  _stayOnLandTime += deltaTime;
  const bool simulated = TargetSimulated();
  // Territory limits how far the enemy itself is from its start, not the target. A target that
  // stops being simulated ends both zones, and the leave handlers fire as if it had walked out.
  const bool inT = simulated && GetDistToOrigin() <= territory;
  if (inT && !isWithinTerritory)
    EnteredTerritory();
  else if (!inT && isWithinTerritory)
    LeftTerritory();
  // Stored after the handlers have run, so a listener still reads the previous state.
  isWithinTerritory = inT;
  const bool inR = simulated && GetDistToTarget() <= reach;
  if (inR && !isWithinReach)
    EnteredReach();
  else if (!inR && isWithinReach)
    LeftReach();
  isWithinReach = inR;
}

void AITemplate::EnteredReach() {
  EnterReach.Invoke();
  if (auto* a = animator.Get()) a->SetBool(REACH_PARAMETER, true);
}
void AITemplate::LeftReach() {
  LeaveReach.Invoke();
  if (auto* a = animator.Get()) a->SetBool(REACH_PARAMETER, false);
}
void AITemplate::EnteredTerritory() {
  if (auto* a = animator.Get()) a->SetBool(TERRITORY_PARAMETER, true);
}
void AITemplate::LeftTerritory() {
  LeaveTerritory.Invoke();
  if (auto* a = animator.Get()) a->SetBool(TERRITORY_PARAMETER, false);
}

// Together with DoneAttacking this makes AboutToAttack and DidAttack alternate, however often
// clips call either. The flag changes before the event fires, so a listener calling back in gets
// no second event.
void AITemplate::ReadyToAttack() {
  if (_aboutToAttackFired) return;
  _aboutToAttackFired = true;
  AboutToAttack.Invoke();
}

void AITemplate::DoneAttacking() {
  if (!_aboutToAttackFired) return;
  _aboutToAttackFired = false;
  DidAttack.Invoke();
}

// Angles are in degrees, 0 to the right and 180 to the left. Angle 0 with power 400 at life ratio
// 0.5 gives force (200, 0) and torque 20; without a PushForce the ratio counts as 1.
void AITemplate::ApplyMoveForce(float angle, float power) {
  eng::Rigidbody2D* body = thisRigidbody.Get();
  const PushForce* push = pushForce.Get();
  if (!body) return;
  const eng::Vec2 f = MathUtils::GetForceFromAngle(angle, power);
  const float r = push ? push->GetLifeRatioRaw() : 1.0f;
  body->AddForce(f * r);
  body->AddTorque(f.x * 0.1f * r);
}

// Presses along the surface normal, so on a slope the force points into the slope and not straight
// down. Life only switches it off at 0 and doesn't scale it; a negative power lifts.
void AITemplate::GroundingForce(float power) {
  const PushForce* push = pushForce.Get();
  eng::Rigidbody2D* body = thisRigidbody.Get();
  if (!body || (push && push->GetLifeRatioRaw() <= 0)) return;
  // A body standing inside its ground (the ring seen from above) has no surface under it to be
  // pressed onto: the ray's start-inside normal would only drag it across the floor.
  if (eng::RaycastHit2D hit = GetGroundHit({0, 0}, -1); hit && hit.distance > 0)
    body->AddForce(hit.normal * -power);
}

void AITemplate::StayOnLand(float force, float interval, bool mustBeGrounded) {
  if (_stayOnLandTime < interval) return;
  // The timer grows in UpdateWhileAlive and is shared by all callers. An interval is spent here
  // even if the enemy turns out to be in the air; an interval of 0 lets every call through.
  _stayOnLandTime -= interval;
  if (mustBeGrounded && !IsGrounded({0, 0}, checkOffset)) return;
  const bool groundRight = IsGrounded({4, 0}, eng::Physics2D::INFINITE_DISTANCE);
  const bool groundLeft = IsGrounded({-4, 0}, eng::Physics2D::INFINITE_DISTANCE);
  // Missing ground 4 units to the right pushes left, and the other way round. The right side is
  // tested first, so with no ground on either side the push goes left.
  if (!groundRight)
    ApplyMoveForce(180, force);
  else if (!groundLeft)
    ApplyMoveForce(0, force);
}

void AITemplate::ExplosionForce(float strength, float radius, int mask) {
  // Also keeps the division by radius below from dividing by zero.
  if (radius <= 0) return;
  const eng::Vec2 center = BodyPosition();
  eng::Ref<AITemplate> self(this);
  for (eng::Collider2D* collider : GetWithinArea(radius, mask)) {
    if (!self) return;  // a push handler destroyed the enemy
    // The list was gathered before the loop, so an earlier push may have destroyed a collider that
    // comes later in it.
    if (!eng::IsAlive(collider)) continue;
    eng::Rigidbody2D* attached = collider->attachedRigidbody();
    if (!attached || attached == thisRigidbody.Get()) continue;
    const eng::Vec2 at = attached->position();
    const float angle = MathUtils::GetAngleToTargetInDegrees(center, at, false);
    // Falls off linearly with the distance to the body's position: strength 1000 and radius 10
    // give 600 at 4 units.
    const float f = (1 - eng::Vec2::Distance(center, at) / radius) * strength;
    // A PushForce receives angle, force and this enemy's level and works out the effect itself; a
    // plain body just gets the force.
    if (auto* push = collider->gameObject().GetComponent<PushForce>())
      push->GetPushForceFromAnother(angle, f, 1, &gameObject(), static_cast<float>(level), false);
    else
      attached->AddForce(MathUtils::GetForceFromAngle(angle, f));
  }
}

void AITemplate::AddOwnForce(eng::Vec2 force) {
  if (eng::Rigidbody2D* body = thisRigidbody.Get()) body->AddForce(force);
}

// No PushForce reads as 0 life, so derived updates that stop at Life() <= 0 stop for such an
// enemy, although ApplyMoveForce still moves it at full power.
float AITemplate::Life() const {
  const PushForce* push = pushForce.Get();
  return push ? push->GetLife() : 0.0f;
}

// Runs from the NoLife event and reaches the items collected in OnCreate.
void AITemplate::OnNoLife() {
  if (auto* a = animator.Get()) a->SetTrigger(DEAD_TRIGGER);
  _confusedItems.ForEach([](IConfused& c) { c.Confused(); });
}
