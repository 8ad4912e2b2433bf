/*
 * Fills the multiplier label when the reward is set.
 */
#include "game/progression/presentation/RewardAnimationMultiplier.h"

#include <string>

#include "game/progression/rewards/Reward.h"

void RewardAnimationMultiplier::SetReward(Reward* shown, int rewardMultiplier) {
  RewardAnimation::SetReward(shown, rewardMultiplier);
  // Widened before adding 2, so the largest int amount does not overflow.
  if (_amount && shown) _amount->SetText(std::to_string(static_cast<long long>(shown->amount) + 2) + "X");
}
