#pragma once
// Places a fighter's drawn feet on the ground under the body: each frame, when the feet's mean lags
// the hips' mean by more than a threshold that grows with rightward speed, the leg furthest from its
// foot steps (one leg per frame); feet ride on the ground they stand on. Every second step that
// found ground plays the step sound, louder with speed (without a sound steps are not counted). Not
// pause-aware: a paused body does not move, so nothing steps.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/fighters/effects/IResetableEffect.h"
#include "game/fighters/body/Leg.h"

namespace eng {
class Rigidbody2D;
}
class RandomSound;

class LegControl : public eng::Component, public IResetableEffect {
  ENG_TYPE(LegControl, eng::Component)

  eng::LayerMask ground;
  std::vector<eng::Ref<Leg>> _legs;
  eng::Ref<eng::Rigidbody2D> _rigidbody;
  float _velForMaxVolume = 20;
  float _stepVolume = 0.6f;
  eng::Ref<RandomSound> _steps;  // may be empty

  void Fields(eng::FieldVisitor& v);
  void OnStart() override;
  void OnUpdate() override;
  // Puts the feet on the ground again (resurrection).
  void Revert() override { PlaceFeetOnGround(); }

  void PlaceFeetOnGround();
  void EvaluateSteps();
  // Ties go to the first leg; none without legs.
  Leg* GetFootFurthesAwayFromItsBestXPosition() const;  // largest |root x - step x|
  Leg* GetLegFurthestToTheLeft() const;                  // smallest root x
  Leg* GetLegFurthestToTheRight() const;                 // largest root x
  Leg* GetFootFurthesAwayFrom(eng::Vec2 pos) const;      // by the step position's distance to pos
  Leg* GetFootClosestTo(eng::Vec2 pos) const;
  // Means of the feet's step positions and of the roots; (0, 0) without legs.
  eng::Vec2 GetFootCenter() const;
  eng::Vec2 GetBodyCenter() const;
  int StepId() const { return _stepId; }

 private:
  std::vector<Leg*> Legs() const;
  int _stepId = 0;
};
