#pragma once
// Holds while the real seconds since start-up lie strictly between min and max.

#include <limits>

#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionSessionLength : public OverlayResolverCondition {
  ENG_TYPE(ConditionSessionLength, OverlayResolverCondition)

  int min = 0;
  int max = std::numeric_limits<int>::max();

  void Fields(eng::FieldVisitor& v) {
    v("min", min);
    v("max", max);
  }

  bool MeetsCondition() override;
};
