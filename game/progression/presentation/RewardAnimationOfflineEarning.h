#pragma once
// Presents an offline-earnings bonus: its amount in percent ("25%").
#include "game/progression/presentation/RewardAnimation.h"

class RewardAnimationOfflineEarning : public RewardAnimation {
  ENG_TYPE(RewardAnimationOfflineEarning, RewardAnimation)

  eng::Ref<eng::Text> _percentage;
  void Fields(eng::FieldVisitor& v) { v("_percentage", _percentage); }

  void SetReward(Reward* shown, int rewardMultiplier) override;
};
