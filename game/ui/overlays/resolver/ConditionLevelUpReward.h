#pragma once
// Holds when a ladder level waits to be claimed and the XP bar has finished counting up to the
// player's XP.

#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/xp/XPSystem.h"
#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionLevelUpReward : public OverlayResolverCondition {
  ENG_TYPE(ConditionLevelUpReward, OverlayResolverCondition)

  RewardLadder* _ladder = nullptr;
  XPSystem* _xpSystem = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("_ladder", _ladder);
    v("_xpSystem", _xpSystem);
  }

  bool MeetsCondition() override;
};
