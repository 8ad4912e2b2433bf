#pragma once
// Coins: adds round(multiplier x amount x claimRatio) to its currency (a negative result adds 0).
#include "game/progression/rewards/Reward.h"

class Currency;

class RewardCurrency : public Reward {
  ENG_TYPE(RewardCurrency, Reward)

  Currency* _currency = nullptr;
  void Fields(eng::FieldVisitor& v);

  void Claim(int multiplier, float claimRatio) override;
  void ValidateContent(eng::ContentIssues& issues) override;
};
