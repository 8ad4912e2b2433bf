#pragma once
// Holds while the player has tried the current world more than 7 times.

#include "game/progression/venue/VenueProgressData.h"
#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionCanSkipWorld : public OverlayResolverCondition {
  ENG_TYPE(ConditionCanSkipWorld, OverlayResolverCondition)

  VenueProgressData* data = nullptr;

  void Fields(eng::FieldVisitor& v) { v("data", data); }

  bool MeetsCondition() override;
};
