/*
 * Shows the reward's amount as a percentage when the reward is set; 50 gives "50%" whatever the
 * multiplier.
 */
#include "game/progression/presentation/RewardAnimationOfflineEarning.h"

#include <string>

#include "game/progression/rewards/Reward.h"

void RewardAnimationOfflineEarning::SetReward(Reward* shown, int rewardMultiplier) {
  RewardAnimation::SetReward(shown, rewardMultiplier);
  if (_percentage && shown) _percentage->SetText(std::to_string(shown->amount) + "%");
}
