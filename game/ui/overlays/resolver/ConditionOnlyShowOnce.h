#pragma once
// Holds until a resolver has shown the candidate's screen once.

#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionOnlyShowOnce : public OverlayResolverCondition {
  ENG_TYPE(ConditionOnlyShowOnce, OverlayResolverCondition)

  void Fields(eng::FieldVisitor&) {}

  bool MeetsCondition() override { return Views() == 0; }
};
