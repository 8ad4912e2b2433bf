#pragma once
// XP: gives round(multiplier x amount x claimRatio) to the XP system, not silently, so a gain that
// crosses level thresholds climbs the reward ladder.
#include "game/progression/rewards/Reward.h"

class XPSystem;

class RewardXP : public Reward {
  ENG_TYPE(RewardXP, Reward)

  XPSystem* _XPSystem = nullptr;
  void Fields(eng::FieldVisitor& v);

  void Claim(int multiplier, float claimRatio) override;
  void ValidateContent(eng::ContentIssues& issues) override;
};
