/*
 * Grants the current bundle at most once per offer, whether WasClaimed comes from a tap or from a
 * derived class. SetRewards reopens the latch and must come before the next claim.
 */
#include "game/progression/rewards/ClaimRewardButton.h"

#include <string>
#include <vector>

#include "game/progression/rewards/RewardIcons.h"
#include "game/progression/rewards/Rewards.h"

void ClaimRewardButton::Fields(eng::FieldVisitor& v) {
  v("rewards", rewards);
  v("rewardIcons", rewardIcons);
  v("multiplier", multiplier);
  v("multiplierText", multiplierText);
  v("claimRatio", claimRatio);
}

void ClaimRewardButton::OnCreate() {
  UIButton::OnCreate();
  if (multiplierText) multiplierText->SetText("X" + std::to_string(multiplier));
}

void ClaimRewardButton::SetRewards(Rewards* newRewards) {
  rewards = newRewards;
  _claimed = false;
  // Runs after the latch is cleared, because CanClick depends on it.
  EvaluateEnabledDisabled();
  if (rewardIcons) rewardIcons->SetRewards(rewards, multiplier);
}

const std::vector<Reward*>& ClaimRewardButton::GetRewards() const {
  // Static, so the returned reference stays valid when there is no bundle.
  static const std::vector<Reward*> none;
  return rewards ? rewards->GetRewards() : none;
}

void ClaimRewardButton::WasClaimed() {
  if (_claimed) return;
  // Latched before granting, so a call made from within ClaimAll or a Claimed listener cannot
  // grant twice. Claimed is raised even without a bundle.
  _claimed = true;
  if (rewards) rewards->ClaimAll(multiplier, claimRatio);
  Claimed(this);
}
