#include "game/fighters/body/Creature.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/fighters/body/PushForce.h"
#include "game/fighters/effects/CreatureEffect.h"
#include "game/framework/pause/PauseableRigidbody.h"
#include "game/publisher/BrumloEvent.h"
#include "game/sound/RandomSound.h"
#include "game/world/props/MaskContainer.h"
#include "game/world/water/AbyssItem.h"

void Creature::Fields(eng::FieldVisitor& v) {
  v("ground", ground);
  v("checkOffset", checkOffset);
  v("thisRigidbody", thisRigidbody);
  v("dieFromMask", dieFromMask);
  v("_danger", _danger);
  v("centerOfMass", centerOfMass);
  v("animator", animator);
  v("pushForce", pushForce);
  v("_dieSound", _dieSound);
}

bool Creature::Active() {
  if (!s_active && !(s_frozenBy && s_frozenBy->isLoaded())) {
    s_active = true;
    s_frozenBy.Reset();
  }
  return s_active;
}

void Creature::SetActive(bool active) {
  s_active = active;
  s_frozenBy.Reset(active ? nullptr : eng::SceneManager::activeScene());
  for (auto& r : s_living)
    if (Creature* c = r.Get()) c->_isActive = active;
}

std::vector<Creature*> Creature::LivingCreatures() {
  std::vector<Creature*> out;
  for (auto& r : s_living)
    if (r) out.push_back(r.Get());
  return out;
}

void Creature::OnCreate() {
  if (!pushForce) pushForce.Reset(gameObject().GetComponent<PushForce>());
  if (!thisRigidbody) thisRigidbody.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
  _originalLayer = gameObject().layer();
  if (eng::Transform* parent = transform().parent()) _originalParent.Reset(&parent->gameObject());
  if (auto* body = thisRigidbody.Get()) {
    _originalCollisionDetectionMode = body->collisionDetectionMode();
    _originalGravityScale = body->gravityScale();
  }
  _resetables.Collect(gameObject(), true);
  _hitItems.Collect(gameObject(), true);
  if (auto* com = centerOfMass.Get(); com && thisRigidbody)
    thisRigidbody->SetCenterOfMass(com->transform().localPosition().xy());
}

void Creature::OnStart() {
  s_living.erase(std::remove_if(s_living.begin(), s_living.end(), [](auto& r) { return !r; }),
                 s_living.end());
  s_living.emplace_back(this);
  ++s_livingChanges;
  _isActive = Active();
  if (auto* push = pushForce.Get()) push->LifeLost.Add(this, &Creature::OnLifeLost);
  Pauseable::OnStart();
}

void Creature::OnDestroy() {
  WasDestroyed.Invoke(this);
  if (auto* push = pushForce.Get()) push->LifeLost.Remove(this, &Creature::OnLifeLost);
  s_living.erase(
      std::remove_if(s_living.begin(), s_living.end(), [this](auto& r) { return !r || r.Get() == this; }),
      s_living.end());
  ++s_livingChanges;
  Pauseable::OnDestroy();
}

void Creature::OnLifeLost(float ratio, float) {
  _hitItems.ForEach([&](IHit& h) { h.Hit(ratio); });
}

void Creature::UpdateWithPause() {
  if (hasDied || !_isActive) return;
  if (GetGroundHit({0, 0}, checkOffset))
    groundedTime += deltaTime;
  else
    groundedTime = 0;
  UpdateWhileAlive();
  const MaskContainer* arena = MaskContainer::script();
  if (hasDied || !dieFromMask || !arena) return;
  const eng::Vec2 pos = transform().position2();
  if (!arena->IsInsideMask(pos)) {
    BrumloEvent::Instance()->diedFlg = DEATH_CAUSE_ARENA;
    Died(pos);
  }
}

void Creature::OnTriggerEnter(eng::Collider2D& other) {
  if (hasDied || !_danger.Contains(other.gameObject().layer())) return;
  BrumloEvent::Instance()->diedFlg = DEATH_CAUSE_DANGER;
  Died(transform().position2());
}

void Creature::Died(eng::Vec2 pos) {
  if (hasDied) return;
  hasDied = true;
  if (RandomSound* sound = _dieSound.Get()) sound->Play();
  if (auto* a = animator.Get()) a->SetTrigger(DEAD_TRIGGER);
  if (auto* body = thisRigidbody.Get())
    body->SetCollisionDetectionMode(eng::CollisionDetectionMode2D::Discrete);
  const int deadLayer = eng::LayerMask::NameToLayer(DEAD_LAYER);
  if (deadLayer >= 0)
    gameObject().SetLayer(deadLayer);
  else
    eng::Debug::LogWarning(std::string("Creature: no physics layer named \"") + DEAD_LAYER +
                           "\"; the dead creature keeps its layer. Name one in the project's layers.");
  OnDead.Invoke(this, pos);
}

void Creature::Die() {
  Died(transform().position2());
}

void Creature::Resurect(eng::Vec2 pos, float time) {
  wasDeadUponResurect = hasDied;
  if (auto* body = thisRigidbody.Get()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->SetRotation(0);
    body->SetCollisionDetectionMode(_originalCollisionDetectionMode);
    // Whatever a poison or a power-up left, a fighter comes back with the gravity it was made with.
    body->SetGravityScale(_originalGravityScale);
  }
  transform().SetRotation(0);
  eng::Tweens::KillTarget(gameObject());
  gameObject().SetLayer(_originalLayer);
  // Timed effects end before the resettables run, so a poison's displays are off (and its gravity
  // back) before the fighter is set up again.
  std::vector<eng::Ref<CreatureEffect>> effects;
  for (CreatureEffect* effect : gameObject().GetComponentsInChildren<CreatureEffect>(false))
    effects.emplace_back(effect);
  for (auto& effect : effects)
    if (effect) effect->Done();
  // A fighter brought back leaves the zone it floats in: the zone unlists it and raises Leave, so a
  // later fall is taken in (splash, wave, chase) again and the zone's clean-up no longer counts it.
  std::vector<eng::Ref<AbyssItem>> floating;
  for (AbyssItem* item : gameObject().GetComponentsInChildren<AbyssItem>(false)) floating.emplace_back(item);
  for (auto& item : floating)
    if (item) item->LeaveAbyss();
  if (time > 0) {
    StopEase();
    _ease = StartRoutine(EaseToNewPosition(pos, time));
  } else {
    hasDied = false;
    transform().SetPosition(eng::Vec3{pos.x, pos.y, 0});
    DispatchResurectDone();
  }
  _resetables.ForEach([](IResetableEffect& r) { r.Revert(); });
  Resurrect.Invoke(this, pos);
}

void Creature::HoldBody() {
  // A body with a pause adapter is held through it: paused and locked, so a layer pause or resume
  // during the carry leaves it alone and the resume at the end gives back what the body had before
  // any pause (also one that began before the carry did).
  if (PauseableRigidbody* adapter = gameObject().GetComponent<PauseableRigidbody>()) {
    adapter->Pause();
    adapter->Lock();
    _heldBy.Reset(adapter);
    return;
  }
  eng::Rigidbody2D* body = thisRigidbody.Get();
  if (_bodyHeld || !body) return;
  _bodyHeld = true;
  _heldSimulated = body->simulated();
  body->SetSimulated(false);
}

void Creature::ReleaseBody() {
  if (PauseableRigidbody* adapter = _heldBy.Get()) {
    _heldBy.Reset();
    adapter->Unlock();
    adapter->Resume();
    return;
  }
  if (!_bodyHeld) return;
  _bodyHeld = false;
  if (auto* body = thisRigidbody.Get()) body->SetSimulated(_heldSimulated);
}

void Creature::StopEase() {
  if (!_ease) return;
  StopRoutine(_ease);
  _ease = {};
  // The body stays held (an adapter stays paused, unlocked): the new ease releases it when it ends.
  if (PauseableRigidbody* adapter = _heldBy.Get()) adapter->Unlock();
}

eng::Routine Creature::EaseToNewPosition(eng::Vec2 pos, float time) {
  HoldBody();
  const float duration = time;
  float remaining = time;
  const eng::Vec2 start = transform().position2();
  for (;;) {
    if (remaining < 0) {
      ReleaseBody();
      _ease = {};
      OnSmoothResurectDone();
      co_return;
    }
    remaining -= deltaTime;
    const float r = std::min(1 - remaining / duration, 1.0f);
    const float e = r < 0.5f ? 4 * r * r * r : 1 + 4 * (r - 1) * (r - 1) * (r - 1);
    const eng::Vec2 at = start + (pos - start) * e;
    transform().SetPosition(eng::Vec3{at.x, at.y, 0});
    co_await eng::WaitPhysicsStep();
  }
}

void Creature::OnSmoothResurectDone() {
  hasDied = false;
  if (auto* body = thisRigidbody.Get()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
  DispatchResurectDone();
}

void Creature::DispatchResurectDone() {
  ResurectDone.Invoke();
}

eng::RaycastHit2D Creature::GetGroundHit(eng::Vec2 offsetPos, float distance) const {
  const eng::Rigidbody2D* body = thisRigidbody.Get();
  const eng::Vec2 origin = (body ? body->position() : transform().position2()) + offsetPos;
  return eng::Physics2D::Raycast(origin, {0, -1}, distance == -1 ? checkOffset : distance, ground);
}

bool Creature::IsOverDanger(eng::Vec2 offsetPos, float checkDistance) const {
  return static_cast<bool>(
      eng::Physics2D::Raycast(transform().position2() + offsetPos, {0, -1}, checkDistance, _danger));
}

// The creatures' positions sorted along x, kept while no creature starts or goes and no watched
// transform (a creature's or an ancestor's) changes: in a frame the positions move in the physics
// step, so the per-frame queries of every creature share one sort.
struct Creature::NearestIndex {
  struct Entry {
    eng::Vec2 position;
    size_t order;  // index in s_living: the first in it wins a tie
  };
  std::vector<Entry> byX;
  uint64_t watchedChanges = 0, livingChanges = 0;
  bool built = false;
  bool finite = true;  // with a position not finite the search scans the list instead
};

Creature::NearestIndex& Creature::Nearest() {
  static NearestIndex index;
  if (index.built && index.watchedChanges == eng::Transform::watchedChanges() &&
      index.livingChanges == s_livingChanges)
    return index;
  index.byX.clear();
  index.finite = true;
  for (size_t i = 0; i < s_living.size(); ++i) {
    Creature* c = s_living[i].Get();
    if (!c) continue;
    for (eng::Transform* t = &c->transform(); t; t = t->parent()) t->Watch();
    const eng::Vec2 p = c->transform().position2();
    index.finite = index.finite && std::isfinite(p.x) && std::isfinite(p.y);
    index.byX.push_back({p, i});
  }
  std::sort(
      index.byX.begin(), index.byX.end(),
      [](const NearestIndex::Entry& a, const NearestIndex::Entry& b) { return a.position.x < b.position.x; });
  index.built = true;
  index.watchedChanges = eng::Transform::watchedChanges();
  index.livingChanges = s_livingChanges;
  return index;
}

Creature* Creature::GetClosestCreature(eng::Vec2 pos, const eng::GameObject* exludeGameobject,
                                       bool exludeDeadCreatures) {
  Creature* best = nullptr;
  float bestDistance = 0;
  size_t bestOrder = 0;
  const auto consider = [&](Creature* c, eng::Vec2 at, size_t order) {
    if (!c || &c->gameObject() == exludeGameobject) return;
    if (exludeDeadCreatures && c->hasDied) return;
    const float d = eng::Vec2::Distance(at, pos);
    if (!best || d < bestDistance || (d == bestDistance && order < bestOrder)) {
      best = c;
      bestDistance = d;
      bestOrder = order;
    }
  };
  const NearestIndex& index = Nearest();
  if (!index.finite || !std::isfinite(pos.x) || !std::isfinite(pos.y)) {
    for (size_t i = 0; i < s_living.size(); ++i)
      if (Creature* c = s_living[i].Get()) consider(c, c->transform().position2(), i);
    return best;
  }
  // Outward from pos along x on both sides, nearer side first. A creature dx away along x is at
  // least |dx| away, so a side ends once |dx| passes the best distance (the margin covers
  // distances that round to 0).
  const auto& byX = index.byX;
  size_t right = static_cast<size_t>(
      std::lower_bound(byX.begin(), byX.end(), pos.x,
                       [](const NearestIndex::Entry& e, float x) { return e.position.x < x; }) -
      byX.begin());
  size_t left = right;  // the next on the left is byX[left - 1]
  const auto done = [&](float dx) { return best && std::fabs(dx) > bestDistance + 1e-18f; };
  bool leftOpen = left > 0, rightOpen = right < byX.size();
  while (leftOpen || rightOpen) {
    const float dxLeft = leftOpen ? byX[left - 1].position.x - pos.x : 0;
    const float dxRight = rightOpen ? byX[right].position.x - pos.x : 0;
    const bool takeLeft = leftOpen && (!rightOpen || std::fabs(dxLeft) <= std::fabs(dxRight));
    const NearestIndex::Entry& e = takeLeft ? byX[left - 1] : byX[right];
    if (done(takeLeft ? dxLeft : dxRight)) {
      (takeLeft ? leftOpen : rightOpen) = false;
      continue;
    }
    consider(s_living[e.order].Get(), e.position, e.order);
    if (takeLeft)
      leftOpen = --left > 0;
    else
      rightOpen = ++right < byX.size();
  }
  return best;
}
