#pragma once
// The boss chest's coins: counts like RewardAnimationCoins, and its clip grants the coins itself
// (ClaimRewardWithMultiplier, then AllowNext), once per step however often the key frame fires.
// When enabled it sends the coin-double impression events.
#include "game/progression/presentation/RewardAnimationCoins.h"

class RewardAnimationCoinsBossReward : public RewardAnimationCoins {
  ENG_TYPE(RewardAnimationCoinsBossReward, RewardAnimationCoins)

  void Fields(eng::FieldVisitor&) {}
  static void Methods(eng::MethodTable<RewardAnimationCoinsBossReward>& m);

  void OnEnable() override;
  void ClaimRewardWithMultiplier(int claimMultiplier);

 private:
  bool _claimed = false;
};
