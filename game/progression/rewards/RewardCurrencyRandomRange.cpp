/*
 * Draws a coin amount and uses it for both the number shown and the grant. A draw between showing
 * and claiming would make the two differ, so it belongs at the start of an offer.
 */
#include "game/progression/rewards/RewardCurrencyRandomRange.h"

#include "engine/core/Random.h"
#include "game/economy/Currency.h"

int RewardCurrencyRandomRange::GetAmount(int multiplier) {
  return Scaled(multiplier);
}

void RewardCurrencyRandomRange::GetRandomRange() {
  // Overwrites the inherited amount on this shared asset, so whatever reads it sees this draw
  // until the next one.
  amount = eng::Random::Range(_minRandom, _maxRandom);
}

void RewardCurrencyRandomRange::Claim(int multiplier, float claimRatio) {
  if (MissingTarget(_currency, "_currency")) return;
  _currency->Add(RoundToInt(ScaledByRatio(multiplier, claimRatio)));
}

void RewardCurrencyRandomRange::ValidateContent(eng::ContentIssues& issues) {
  if (!_currency) issues.Report("_currency", "expected the currency this reward adds to; it is not set");
  // The maximum is exclusive, so equal bounds are empty too, while 85 and 86 leave just 85.
  if (_maxRandom <= _minRandom)
    issues.Report("_maxRandom", "expected a value above _minRandom (" + std::to_string(_minRandom) +
                                    "): the range [_minRandom, _maxRandom) is empty");
}

void RewardCurrencyRandomRange::Fields(eng::FieldVisitor& v) {
  v("_currency", _currency);
  v("_maxRandom", _maxRandom);
  v("_minRandom", _minRandom);
}
