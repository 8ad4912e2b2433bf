#pragma once
// A drawn leg that shrinks as it is eaten: its length is the length it was created with times
// (1 - ratio), so an eaten-up leg is no longer drawn.
#include "engine/core/Ref.h"
#include "game/fighters/body/Leg.h"
#include "game/fighters/eating/Eatable.h"

class EatEffectLeg : public Eatable {
  ENG_TYPE(EatEffectLeg, Eatable)

  eng::Ref<Leg> _leg;

  void Fields(eng::FieldVisitor& v) { v("_leg", _leg); }
  void OnCreate() override;
  void UpdateToRatio() override;
  float InitialLength() const { return _initialLength; }

 private:
  float _initialLength = 0;
};
