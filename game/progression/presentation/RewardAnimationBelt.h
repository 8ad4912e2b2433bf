#pragma once
// Presents a belt: the picture of belt step `reward.amount` of the belt the reward sets, at its
// native size.
#include "engine/ui/Image.h"
#include "game/progression/presentation/RewardAnimation.h"

class RewardAnimationBelt : public RewardAnimation {
  ENG_TYPE(RewardAnimationBelt, RewardAnimation)

  eng::Ref<eng::Image> _beltContainer;
  void Fields(eng::FieldVisitor& v) { v("_beltContainer", _beltContainer); }

  void SetReward(Reward* shown, int rewardMultiplier) override;
};
