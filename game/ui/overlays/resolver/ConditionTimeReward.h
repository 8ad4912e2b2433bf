#pragma once
// Holds inside the event hub's time-reward window of the run (its flag is 1) while the coins
// earned away are available. Showing the screen closes the window for the rest of the run.

#include "game/progression/rewards/RewardCurrencyTimer.h"
#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionTimeReward : public OverlayResolverCondition {
  ENG_TYPE(ConditionTimeReward, OverlayResolverCondition)

  RewardCurrencyTimer* _rewardCurrency = nullptr;

  void Fields(eng::FieldVisitor& v) { v("_rewardCurrency", _rewardCurrency); }

  bool MeetsCondition() override;
  void Picked() override;
};
