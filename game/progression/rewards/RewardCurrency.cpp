/*
 * Adds the scaled, rounded amount to a currency; a claim with no currency set logs the error and
 * adds nothing.
 */
#include "game/progression/rewards/RewardCurrency.h"

#include "game/economy/Currency.h"

void RewardCurrency::Claim(int multiplier, float claimRatio) {
  if (MissingTarget(_currency, "_currency")) return;
  // 3 x 5 at a ratio of 0.5 is 7.5, which rounds to the even 8.
  _currency->Add(RoundToInt(ScaledByRatio(multiplier, claimRatio)));
}

void RewardCurrency::ValidateContent(eng::ContentIssues& issues) {
  if (!_currency) issues.Report("_currency", "expected the currency this reward adds to; it is not set");
}

void RewardCurrency::Fields(eng::FieldVisitor& v) {
  v("_currency", _currency);
}
