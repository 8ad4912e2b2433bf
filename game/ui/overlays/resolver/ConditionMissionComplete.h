#pragma once
// Holds while the mission manager's active mission is completed (every objective) and not yet
// rewarded.
#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionMissionComplete : public OverlayResolverCondition {
  ENG_TYPE(ConditionMissionComplete, OverlayResolverCondition)

  void Fields(eng::FieldVisitor&) {}

  bool MeetsCondition() override;
};
