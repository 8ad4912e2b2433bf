/*
 * Declares a resolver condition that weighs the last run's progress against a threshold, both
 * supplied through Fields.
 */
#pragma once
// Holds when the last run cleared at least validIfEqualToOrHightThanX segments.

#include "game/progression/venue/VenueProgressData.h"
#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionClearedLevelsInLastRunBiggerThan : public OverlayResolverCondition {
  ENG_TYPE(ConditionClearedLevelsInLastRunBiggerThan, OverlayResolverCondition)

  VenueProgressData* data = nullptr;
  // Inclusive lower bound; the default 0 lets even a run without a cleared segment pass, provided
  // data is set.
  int validIfEqualToOrHightThanX = 0;

  void Fields(eng::FieldVisitor& v) {
    v("data", data);
    v("validIfEqualToOrHightThanX", validIfEqualToOrHightThanX);
  }

  bool MeetsCondition() override;
};
