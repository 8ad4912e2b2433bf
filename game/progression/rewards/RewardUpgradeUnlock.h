#pragma once
// An upgrade unlock: the claim makes the upgrade available (multiplier and ratio play no part).
// Always owned.
#include "game/progression/rewards/Reward.h"

class UpgradeBrumlo;
class UpgradeTemplate;

class RewardUpgradeUnlock : public Reward {
  ENG_TYPE(RewardUpgradeUnlock, Reward)

  UpgradeBrumlo* _upgrade = nullptr;
  void Fields(eng::FieldVisitor& v);

  void Claim(int multiplier, float claimRatio) override;
  bool ShouldAlwaysOwn() override { return true; }
  bool IsUpgrade(const UpgradeTemplate* upgrade) const;
  void ValidateContent(eng::ContentIssues& issues) override;
};
