#include "game/fighters/body/LegControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

void LegControl::Fields(eng::FieldVisitor& v) {
  v("ground", ground);
  v("_legs", _legs);
  v("_rigidbody", _rigidbody);
  v("_velForMaxVolume", _velForMaxVolume);
  v("_stepVolume", _stepVolume);
}

std::vector<Leg*> LegControl::Legs() const {
  std::vector<Leg*> out;
  for (auto& l : _legs)
    if (l) out.push_back(l.Get());
  return out;
}

void LegControl::OnStart() {
  PlaceFeetOnGround();
}

void LegControl::OnUpdate() {
  EvaluateSteps();
}

void LegControl::PlaceFeetOnGround() {
  for (Leg* leg : Legs()) {
    const eng::Vec2 from = leg->Root() + eng::Vec2{eng::Random::Range(0.0f, 0.1f), 0};
    if (eng::RaycastHit2D hit = eng::Physics2D::Raycast(from, {0, -1}, 100, ground))
      leg->SetStepTo(hit.point);
  }
}

Leg* LegControl::GetFootFurthesAwayFromItsBestXPosition() const {
  Leg* best = nullptr;
  float bestDistance = -1;
  for (Leg* leg : Legs()) {
    const float d = std::fabs(leg->Root().x - leg->GetStepPos().x);
    if (d > bestDistance) {
      best = leg;
      bestDistance = d;
    }
  }
  return best;
}

eng::Vec2 LegControl::GetFootCenter() const {
  eng::Vec2 sum;
  auto legs = Legs();
  for (Leg* leg : legs) sum += leg->GetStepPos();
  return legs.empty() ? sum : sum * (1.0f / static_cast<float>(legs.size()));
}

eng::Vec2 LegControl::GetBodyCenter() const {
  eng::Vec2 sum;
  auto legs = Legs();
  for (Leg* leg : legs) sum += leg->Root();
  return legs.empty() ? sum : sum * (1.0f / static_cast<float>(legs.size()));
}

void LegControl::EvaluateSteps() {
  auto legs = Legs();
  if (legs.empty()) return;
  const float vx = _rigidbody ? _rigidbody->velocity().x : 0.0f;
  const float s = std::clamp(vx * 0.1f, 0.0f, 1.0f);
  const float threshold = (0.3f + 0.7f * s) * 0.5f;
  const float reachDown = legs.front()->Length();
  if (std::fabs(GetFootCenter().x - GetBodyCenter().x) > threshold) {
    Leg* leg = GetFootFurthesAwayFromItsBestXPosition();
    const eng::Vec2 from = leg->Root() + eng::Vec2{eng::Random::Range(0.0f, 0.1f), 0};
    if (eng::RaycastHit2D hit = eng::Physics2D::Raycast(from, {0, -1}, reachDown, ground)) {
      if (StepSounded.hasSubscribers()) {
        if (_stepId % 2 == 0)
          StepSounded.Invoke(std::min(std::fabs(vx) / _velForMaxVolume, 1.0f) * _stepVolume);
        ++_stepId;
      }
      leg->SetStepTo(hit.point);
    }
  }
  for (Leg* leg : legs) {
    if (eng::GameObject* g = leg->ground.Get())
      leg->SetStepTo(leg->GetStepPos() + (g->transform().position2() - leg->groundOldPosition));
    const eng::Vec2 from{leg->GetStepPos().x, leg->Root().y};
    if (eng::RaycastHit2D hit = eng::Physics2D::Raycast(from, {0, -1}, reachDown, ground)) {
      leg->SetStepTo(hit.point);
      eng::Transform* t = hit.transform();
      leg->ground.Reset(t ? &t->gameObject() : nullptr);
      leg->groundOldPosition = t ? t->position2() : eng::Vec2{};
    } else {
      leg->ground.Reset();
    }
  }
}
