#pragma once
// Presents extra lives: "+" and the reward's amount for the multiplier.
#include "game/progression/presentation/RewardAnimation.h"

class RewardAnimationHearts : public RewardAnimation {
  ENG_TYPE(RewardAnimationHearts, RewardAnimation)

  eng::Ref<eng::Text> _amount;
  void Fields(eng::FieldVisitor& v) { v("_amount", _amount); }

  void SetReward(Reward* shown, int rewardMultiplier) override;
};
