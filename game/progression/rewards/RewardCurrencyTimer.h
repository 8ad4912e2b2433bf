#pragma once
// The coins earned while away: they fill up linearly on the shared time-reward clock
// ("time_rewards_time_left", a persistent timer that starts on its first read) to a cap of
// trunc(booster x _maxCoinsBase) after _rechargeTimeInMinutes, where the booster is
// 1 + offlineEarning / 100 (the bonus in percent). A claim grants the coins but leaves the clock
// running; Reset restarts it (the screen that hands the coins out calls it when it closes). The claim
// counter "time_rewards_times_claimed" only grows.
#include <string>
#include <vector>

#include "game/online/ITrack.h"
#include "game/progression/rewards/Reward.h"

class CountedObject;
class Currency;

class RewardCurrencyTimer : public Reward, public ITrack {
  ENG_TYPE(RewardCurrencyTimer, Reward)

  static constexpr const char* SAVE_PREFIX = "time_rewards_";

  Currency* _currency = nullptr;
  int _maxCoinsBase = 100;
  int _rechargeTimeInMinutes = 180;
  CountedObject* offlineEarning = nullptr;  // the bonus in percent
  bool alwaysAvailable = true;
  void Fields(eng::FieldVisitor& v);

  // The clock's preference key (also the three-hour reward's clock).
  static std::string ClockId() { return std::string(SAVE_PREFIX) + "time_left"; }
  static int TimesClaimed();
  static void SetTimesClaimed(int value);

  // Whole minutes on the clock (never negative; the first read starts it and answers 0). Writes a
  // debug line with the minutes.
  int TimeSinceLastClaimInMinutes();
  // 1 + bonus / 100 (1 without a bonus object).
  float GetCurrentBooster();
  // trunc(GetCurrentBooster() x _maxCoinsBase).
  int GetMaxEarningsWithBooster();
  // From the fifth whole minute on the clock.
  bool IsRewardAvailable() { return TimeSinceLastClaimInMinutes() > 4; }
  // alwaysAvailable, or "time_rewards_available" holds 1.
  bool Available();
  void SetAvailable(bool value);

  // multiplier x round(cap / _rechargeTimeInMinutes x min(_rechargeTimeInMinutes, minutes)); the cap
  // at once when the recharge time is not positive.
  int GetAmount(int multiplier) override;
  // Counts the claim, sends "timed_reward:time_since_last_claim" (the minutes) and
  // "timed_reward:times_claimed" (the raised count), then adds round(GetAmount(multiplier) x
  // claimRatio) coins. The clock keeps running.
  void Claim(int multiplier, float claimRatio) override;
  // Restarts the clock at 0.
  void Reset() override;

  std::vector<std::string> GetTrackingId() override {
    return {"timed_reward:time_since_last_claim", "timed_reward:times_claimed"};
  }
  void ValidateContent(eng::ContentIssues& issues) override;
};
