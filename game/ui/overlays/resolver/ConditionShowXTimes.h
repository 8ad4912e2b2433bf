#pragma once
// Holds until a resolver has shown the candidate's screen `times` times.

#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionShowXTimes : public OverlayResolverCondition {
  ENG_TYPE(ConditionShowXTimes, OverlayResolverCondition)

  int times = 3;

  void Fields(eng::FieldVisitor& v) { v("times", times); }

  bool MeetsCondition() override { return Views() < times; }
};
