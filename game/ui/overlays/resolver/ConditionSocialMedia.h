#pragma once
// Holds once the player has had more than _sessionBeforeShow menu sessions, until the screen was
// shown once.

#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionSocialMedia : public OverlayResolverCondition {
  ENG_TYPE(ConditionSocialMedia, OverlayResolverCondition)

  float _sessionBeforeShow = 0;

  void Fields(eng::FieldVisitor& v) { v("_sessionBeforeShow", _sessionBeforeShow); }

  bool MeetsCondition() override;
};
