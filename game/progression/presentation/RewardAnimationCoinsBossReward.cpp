/*
 * Grants the coins from the step's own clip and reports an impression on each enabling. The payout
 * uses the multiplier passed to the claim, not the one stored by SetReward.
 */
#include "game/progression/presentation/RewardAnimationCoinsBossReward.h"

#include "game/progression/rewards/Reward.h"
#include "game/publisher/EventTool.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"

void RewardAnimationCoinsBossReward::Methods(eng::MethodTable<RewardAnimationCoinsBossReward>& m) {
  m.Add("ClaimRewardWithMultiplier", &RewardAnimationCoinsBossReward::ClaimRewardWithMultiplier);
}

void RewardAnimationCoinsBossReward::OnEnable() {
  RewardAnimationCoins::OnEnable();
  VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "Ad", "Success_CoinDouble", "impression");
  EventTool::LogEvent("Success_CoinDouble_impression");
}

void RewardAnimationCoinsBossReward::ClaimRewardWithMultiplier(int claimMultiplier) {
  if (!_claimed && reward) {
    // Set before the claim, so a call arriving during it cannot claim again.
    _claimed = true;
    reward->Claim(claimMultiplier, 1);
  }
  // Outside the check, so a repeated call or a missing reward still lets the sequence go on.
  AllowNext();
}
