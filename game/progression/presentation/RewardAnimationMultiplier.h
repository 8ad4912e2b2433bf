#pragma once
// Presents a score multiplier: the reward's amount + 2 followed by "X" (amount 1 shows "3X").
#include "game/progression/presentation/RewardAnimation.h"

class RewardAnimationMultiplier : public RewardAnimation {
  ENG_TYPE(RewardAnimationMultiplier, RewardAnimation)

  eng::Ref<eng::Text> _amount;
  void Fields(eng::FieldVisitor& v) { v("_amount", _amount); }

  void SetReward(Reward* shown, int rewardMultiplier) override;
};
