/*
 * Turns the minutes on a persistent clock into coins, up to a cap raised by an offline-earnings
 * bonus. The amount is worked out anew from the clock at each call instead of being stored. Claim
 * counts and reports before it grants and leaves the clock alone, so Reset has to follow or the
 * same minutes would pay again. The clock, the count and the availability flag use keys with no
 * part for the asset, so assets of this kind share them.
 */
#include "game/progression/rewards/RewardCurrencyTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/economy/CountedObject.h"
#include "game/economy/Currency.h"
#include "game/economy/PersistentTimers.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/social/SocialAppEvents.h"

namespace {
std::string Key(const char* suffix) {
  return std::string(RewardCurrencyTimer::SAVE_PREFIX) + suffix;
}
}  // namespace

int RewardCurrencyTimer::TimesClaimed() {
  return eng::Prefs::GetInt(Key("times_claimed"), 0);
}

void RewardCurrencyTimer::SetTimesClaimed(int value) {
  eng::Prefs::SetInt(Key("times_claimed"), value);
}

int RewardCurrencyTimer::TimeSinceLastClaimInMinutes() {
  const int minutes = PersistentTimers::GetPassedMinutes(ClockId());
  eng::Debug::Log("PersistentTimers.GetPassedMinutes(SAVE_PREFIX" + std::to_string(minutes));
  return minutes;
}

float RewardCurrencyTimer::GetCurrentBooster() {
  const float bonus = offlineEarning ? static_cast<float>(offlineEarning->Amount()) : 0.0f;
  return bonus / 100.0f + 1.0f;
}

int RewardCurrencyTimer::GetMaxEarningsWithBooster() {
  // With a bonus of 25 the booster is 1.25, so a base of 101 gives 126.25 and a cap of 126.
  const float cap = std::trunc(GetCurrentBooster() * static_cast<float>(_maxCoinsBase));
  return RoundToInt(cap);  // already whole: only the clamp to the 32-bit range acts
}

bool RewardCurrencyTimer::Available() {
  // alwaysAvailable wins over the stored flag, so SetAvailable(false) shows no effect here while
  // it is set.
  return alwaysAvailable || eng::Prefs::GetInt(Key("available"), 0) == 1;
}

void RewardCurrencyTimer::SetAvailable(bool value) {
  eng::Prefs::SetInt(Key("available"), value ? 1 : 0);
}

int RewardCurrencyTimer::GetAmount(int multiplier) {
  const int cap = GetMaxEarningsWithBooster();
  const int minutes = TimeSinceLastClaimInMinutes();
  // A recharge time of 0 would divide by zero below and a negative one has no meaning as a fill
  // time, so the cap counts as filled.
  if (_rechargeTimeInMinutes <= 0) return SaturatingMultiply(multiplier, cap);
  // The clock runs on past the recharge time; the minimum is what stops the earnings at the cap.
  const int filled = std::min(_rechargeTimeInMinutes, minutes);
  const float earned =
      static_cast<float>(cap) / static_cast<float>(_rechargeTimeInMinutes) * static_cast<float>(filled);
  // Rounding comes before the multiplier, so a doubled claim is exactly twice the single one: a
  // cap of 125 after 60 of 180 minutes earns 41.67, rounded to 42, and multiplier 2 gives 84, not
  // 83.
  return SaturatingMultiply(multiplier, RoundToInt(earned));
}

void RewardCurrencyTimer::Claim(int multiplier, float claimRatio) {
  // The count stays at the largest int instead of overflowing. It is raised before the events are
  // sent, so they carry this claim's own number.
  SetTimesClaimed(TimesClaimed() < std::numeric_limits<int>::max() ? TimesClaimed() + 1 : TimesClaimed());
  const int minutes = TimeSinceLastClaimInMinutes();
  SocialAppEvents::Log("TimedReward", {{"TimeSinceLastClaim", minutes}, {"TimesClaimed", std::to_string(TimesClaimed())}});
  AnalyticsManager* analytics = AnalyticsManager::script();
  if (analytics) {
    analytics->TrackEvent("timed_reward:time_since_last_claim", static_cast<float>(minutes));
    analytics->TrackEvent("timed_reward:times_claimed", static_cast<float>(TimesClaimed()));
  }
  if (MissingTarget(_currency, "_currency")) return;
  // The ratio applies to the amount already rounded and multiplied, and the result is rounded
  // again: 84 at 0.5 adds 42.
  _currency->Add(RoundToInt(static_cast<float>(GetAmount(multiplier)) * claimRatio));
}

void RewardCurrencyTimer::Reset() {
  PersistentTimers::ResetTimer(ClockId());
}

void RewardCurrencyTimer::ValidateContent(eng::ContentIssues& issues) {
  if (!_currency) issues.Report("_currency", "expected the currency the earnings add to; it is not set");
  if (!offlineEarning)
    issues.Report("offlineEarning", "expected the counted object of the bonus in percent; it is not set");
  if (_rechargeTimeInMinutes <= 0)
    issues.Report("_rechargeTimeInMinutes", "expected a positive number of minutes to fill up");
}

void RewardCurrencyTimer::Fields(eng::FieldVisitor& v) {
  v("_currency", _currency);
  v("_maxCoinsBase", _maxCoinsBase);
  v("_rechargeTimeInMinutes", _rechargeTimeInMinutes);
  v("offlineEarning", offlineEarning);
  v("alwaysAvailable", alwaysAvailable);
}
