#pragma once
// Places a fighter's drawn feet on the ground under the body: each frame, when the feet's mean lags
// the hips' mean by more than a threshold that grows with rightward speed, the leg furthest from its
// foot steps (one leg per frame); feet ride on the ground they stand on. Every second step that
// found ground is sounded, louder with speed (StepSounded carries the volume; a step counts only
// while someone listens). Not pause-aware: a paused body does not move, so nothing steps.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/fighters/effects/IResetableEffect.h"
#include "game/fighters/body/Leg.h"

namespace eng {
class Rigidbody2D;
}

class LegControl : public eng::Component, public IResetableEffect {
  ENG_TYPE(LegControl, eng::Component)

  eng::LayerMask ground;
  std::vector<eng::Ref<Leg>> _legs;
  eng::Ref<eng::Rigidbody2D> _rigidbody;
  float _velForMaxVolume = 20;
  float _stepVolume = 0.6f;
  // The volume of a sounded step.
  eng::Event<float> StepSounded;

  void Fields(eng::FieldVisitor& v);
  void OnStart() override;
  void OnUpdate() override;
  // Puts the feet on the ground again (resurrection).
  void Revert() override { PlaceFeetOnGround(); }

  void PlaceFeetOnGround();
  void EvaluateSteps();
  // Ties go to the first leg.
  Leg* GetFootFurthesAwayFromItsBestXPosition() const;
  eng::Vec2 GetFootCenter() const;
  eng::Vec2 GetBodyCenter() const;
  int StepId() const { return _stepId; }

 private:
  std::vector<Leg*> Legs() const;
  int _stepId = 0;
};
