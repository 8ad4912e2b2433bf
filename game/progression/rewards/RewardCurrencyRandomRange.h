#pragma once
// Coins of a random worth: every offer (Offer, called by the screen that shows the reward) draws an
// amount from [_minRandom, _maxRandom) with the engine's random source and keeps it; GetAmount and
// the claim use that amount, so what is shown is what is granted (the authored amount when nothing
// was drawn yet). The drawn amount lasts for the run and is not stored.
#include "game/progression/rewards/Reward.h"

class Currency;

class RewardCurrencyRandomRange : public Reward {
  ENG_TYPE(RewardCurrencyRandomRange, Reward)

  Currency* _currency = nullptr;
  int _maxRandom = 150;  // exclusive
  int _minRandom = 85;
  void Fields(eng::FieldVisitor& v);

  // multiplier x the amount of the current offer.
  int GetAmount(int multiplier) override;
  // Draws the amount of a new offer.
  void Offer() override { GetRandomRange(); }
  // Adds round(multiplier x amount x claimRatio) with the amount last drawn.
  void Claim(int multiplier, float claimRatio) override;
  // Draws a new amount without answering it.
  void GetRandomRange();
  void ValidateContent(eng::ContentIssues& issues) override;
};
