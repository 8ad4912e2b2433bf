/*
 * Requires both the event hub's flag and an available reward.
 */
#include "game/ui/overlays/resolver/ConditionTimeReward.h"

#include "game/progression/rewards/RewardCurrencyTimer.h"
#include "game/publisher/BrumloEvent.h"

bool ConditionTimeReward::MeetsCondition() {
  return BrumloEvent::Instance()->timeRewardFlg == 1 && _rewardCurrency && _rewardCurrency->IsRewardAvailable();
}

void ConditionTimeReward::Picked() {
  // The flag lives in the shared hub, so clearing it closes the window for other conditions
  // reading it too.
  BrumloEvent::Instance()->timeRewardFlg = 0;
}
