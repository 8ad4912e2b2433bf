#pragma once
// Holds until its screen has been shown once in this scene (the flag lives with the component).

#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionDeathScreen : public OverlayResolverCondition {
  ENG_TYPE(ConditionDeathScreen, OverlayResolverCondition)

  bool shouldShow = true;

  void Fields(eng::FieldVisitor& v) { v("shouldShow", shouldShow); }

  bool MeetsCondition() override { return shouldShow; }
  // The screen was shown: no more in this scene.
  void Picked() override { shouldShow = false; }
};
