#pragma once
// Holds while the logo interlude has not played in this run.

#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionLogoIntro : public OverlayResolverCondition {
  ENG_TYPE(ConditionLogoIntro, OverlayResolverCondition)

  void Fields(eng::FieldVisitor&) {}

  bool MeetsCondition() override;
};
