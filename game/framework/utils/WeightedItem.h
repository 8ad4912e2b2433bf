#pragma once
// One weighed condition: the thing weighed (a component, whose object's first IWeightable component
// answers, or an object that is itself IWeightable), which side of the threshold fulfils it, and the
// weights for fulfilled and unfulfilled.
#include "engine/core/Reflection.h"
#include "game/framework/utils/IWeightable.h"

struct WeightedItem {
  eng::Ref<eng::Object> _weightableItem;
  AboveOrBelow _aboveOrBelow = AboveOrBelow::Above;
  float _amount = 0;
  float _bonusIfFulfilled = 0;
  float _penaltyIfUnfulfilled = 0;

  void Fields(eng::FieldVisitor& v);
  // The weighed thing's answer, or 0 when it has none.
  float GetWeight() const;
};

ENG_ENUM(AboveOrBelow, {"Above", 0}, {"Below", 1})
