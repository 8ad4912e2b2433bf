#pragma once
// Holds while the backend inventory holds a prize that was not granted yet (never before the
// inventory has loaded).

#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionNewPrize : public OverlayResolverCondition {
  ENG_TYPE(ConditionNewPrize, OverlayResolverCondition)

  void Fields(eng::FieldVisitor&) {}

  bool MeetsCondition() override;
};
