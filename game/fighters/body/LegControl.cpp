/*
 * Decides where each leg stands by casting rays down onto the ground layers and storing the hits
 * as step positions, which the legs draw after the frame. OnStart and Revert place every foot that
 * finds ground; after that, each update lets at most one leg step and then re-seats all feet. The
 * leg searches share one scoring helper.
 */
#include "game/fighters/body/LegControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/audio/SoundSource.h"
#include "game/sound/RandomSound.h"

void LegControl::Fields(eng::FieldVisitor& v) {
  v("ground", ground);
  v("_legs", _legs);
  v("_rigidbody", _rigidbody);
  v("_velForMaxVolume", _velForMaxVolume);
  v("_stepVolume", _stepVolume);
  v("_steps", _steps);
}

namespace {
// The first leg with the strictly largest score.
template <class Score>
Leg* BestLeg(const std::vector<Leg*>& legs, Score score) {
  // The first leg is taken whatever its score, since searches for a minimum pass negated, negative
  // values: of distances 3 and 1, -1 beats -3.
  Leg* best = nullptr;
  float bestScore = 0;
  for (Leg* leg : legs) {
    const float s = score(*leg);
    if (!best || s > bestScore) {
      best = leg;
      bestScore = s;
    }
  }
  return best;
}
}  // namespace

std::vector<Leg*> LegControl::Legs() const {
  std::vector<Leg*> out;
  // Legs that no longer exist are skipped, so callers get usable pointers but must not keep them
  // across frames.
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
    // A miss leaves the old step position in place.
    if (eng::RaycastHit2D hit = eng::Physics2D::Raycast(from, {0, -1}, 100, ground))
      leg->SetStepTo(hit.point);
  }
}

Leg* LegControl::GetFootFurthesAwayFromItsBestXPosition() const {
  return BestLeg(Legs(), [](const Leg& leg) { return std::fabs(leg.Root().x - leg.GetStepPos().x); });
}

Leg* LegControl::GetLegFurthestToTheLeft() const {
  return BestLeg(Legs(), [](const Leg& leg) { return -leg.Root().x; });
}

Leg* LegControl::GetLegFurthestToTheRight() const {
  return BestLeg(Legs(), [](const Leg& leg) { return leg.Root().x; });
}

Leg* LegControl::GetFootFurthesAwayFrom(eng::Vec2 pos) const {
  return BestLeg(Legs(), [pos](const Leg& leg) { return eng::Vec2::Distance(leg.GetStepPos(), pos); });
}

Leg* LegControl::GetFootClosestTo(eng::Vec2 pos) const {
  return BestLeg(Legs(), [pos](const Leg& leg) { return -eng::Vec2::Distance(leg.GetStepPos(), pos); });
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
  // 0.15 at rest or moving left, 0.325 at a rightward speed of 5, and 0.5 from 10 upwards.
  const float threshold = (0.3f + 0.7f * s) * 0.5f;
  // The first leg's length serves as the ray length for every leg.
  const float reachDown = legs.front()->Length();
  // Only the means are compared, so feet spread evenly to both sides of the hips cause no step.
  if (std::fabs(GetFootCenter().x - GetBodyCenter().x) > threshold) {
    Leg* leg = GetFootFurthesAwayFromItsBestXPosition();
    const eng::Vec2 from = leg->Root() + eng::Vec2{eng::Random::Range(0.0f, 0.1f), 0};
    if (eng::RaycastHit2D hit = eng::Physics2D::Raycast(from, {0, -1}, reachDown, ground)) {
      if (RandomSound* steps = _steps.Get()) {
        // The counter is tested before it rises, so the very first step sounds. With the default
        // fields, a speed of 10 gives volume 0.5 x 0.6 = 0.3.
        if (_stepId % 2 == 0)
          if (eng::SoundSource* source = steps->Play())
            source->SetVolume(std::min(std::fabs(vx) / _velForMaxVolume, 1.0f) * _stepVolume);
        ++_stepId;
      }
      leg->SetStepTo(hit.point);
    }
  }
  for (Leg* leg : legs) {
    // Carrying the foot along must come before the ray below, which overwrites both the ground and
    // its remembered position.
    if (eng::GameObject* g = leg->ground.Get())
      leg->SetStepTo(leg->GetStepPos() + (g->transform().position2() - leg->groundOldPosition));
    // Cast from hip height at the foot's own x, so the foot keeps its place sideways and only
    // follows the ground's height.
    const eng::Vec2 from{leg->GetStepPos().x, leg->Root().y};
    if (eng::RaycastHit2D hit = eng::Physics2D::Raycast(from, {0, -1}, reachDown, ground)) {
      leg->SetStepTo(hit.point);
      eng::Transform* t = hit.transform();
      leg->ground.Reset(t ? &t->gameObject() : nullptr);
      leg->groundOldPosition = t ? t->position2() : eng::Vec2{};
    } else {
      // With no ground in reach the foot keeps its position but is no longer carried.
      leg->ground.Reset();
    }
  }
}
