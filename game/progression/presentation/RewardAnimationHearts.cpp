/*
 * Writes the amount as soon as the reward is set, without a count-up, with the multiplier already
 * applied by GetAmount.
 */
#include "game/progression/presentation/RewardAnimationHearts.h"

#include <string>

#include "game/progression/rewards/Reward.h"

void RewardAnimationHearts::SetReward(Reward* shown, int rewardMultiplier) {
  RewardAnimation::SetReward(shown, rewardMultiplier);
  if (_amount && shown) _amount->SetText("+" + std::to_string(shown->GetAmount(rewardMultiplier)));
}
