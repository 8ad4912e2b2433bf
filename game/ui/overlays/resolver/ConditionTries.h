#pragma once
// Holds while the resolver starts counted so far lie strictly between min and max.

#include <limits>

#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionTries : public OverlayResolverCondition {
  ENG_TYPE(ConditionTries, OverlayResolverCondition)

  int min = 0;
  int max = std::numeric_limits<int>::max();

  void Fields(eng::FieldVisitor& v) {
    v("min", min);
    v("max", max);
  }

  bool MeetsCondition() override;
};
