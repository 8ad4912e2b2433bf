#pragma once
// Holds while a friend's install through the player's shared clip waits to be paid.

#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionClipShareReferral : public OverlayResolverCondition {
  ENG_TYPE(ConditionClipShareReferral, OverlayResolverCondition)

  bool MeetsCondition() override;
};
