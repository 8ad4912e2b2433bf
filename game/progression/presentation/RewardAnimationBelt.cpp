/*
 * Finds the belt picture by following the reward to its counted object, that object to a belt, and
 * the amount to a step; if a link is missing, the image stays unchanged.
 */
#include "game/progression/presentation/RewardAnimationBelt.h"

#include "game/progression/rewards/RewardCountedObject.h"
#include "game/progression/xp/Belt.h"
#include "game/ui/UIVectorImage.h"

void RewardAnimationBelt::SetReward(Reward* shown, int rewardMultiplier) {
  RewardAnimation::SetReward(shown, rewardMultiplier);
  auto* counted = dynamic_cast<RewardCountedObject*>(shown);
  auto* belt = counted ? dynamic_cast<Belt*>(counted->GetObject()) : nullptr;
  // The amount is an index here, not a quantity.
  const BeltStep* step = belt ? belt->GetAtIndex(shown->amount) : nullptr;
  if (!_beltContainer || !step) return;
  ShowPicture(*_beltContainer, step->image);
}
