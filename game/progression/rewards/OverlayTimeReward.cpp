/*
 * Runs the timed reward's cycle. Begin locks the claim buttons and starts Countdown, which polls
 * the persistent clock until RewardAvailable unlocks them. Claim restarts the clock, grants the
 * bundle and has Present play one animation step per reward; the end of the sequence leads back to
 * Begin. The clock and the claim count live in saved preferences, so the static queries also serve
 * code outside the open screen.
 */
#include "game/progression/rewards/OverlayTimeReward.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "game/economy/PersistentTimers.h"
#include "game/online/social/SocialAppEvents.h"
#include "game/progression/presentation/RewardAnimation.h"
#include "game/progression/rewards/Reward.h"
#include "game/progression/rewards/RewardCurrencyTimer.h"
#include "game/progression/rewards/Rewards.h"
#include "game/ui/sequence/Sequence.h"

namespace {
std::string ClaimsKey() {
  return std::string(OverlayTimeReward::SAVE_PREFIX) + "claims";
}
}  // namespace

void OverlayTimeReward::Fields(eng::FieldVisitor& v) {
  v("textCounter", textCounter);
  v("claimButtons", claimButtons);
  v("rewards", rewards);
  v("rewardsContainer", rewardsContainer);
  v("countdownContainer", countdownContainer);
  v("_textBefore", _textBefore);
  v("_textAfter", _textAfter);
  v("sequence", sequence);
}

void OverlayTimeReward::Methods(eng::MethodTable<OverlayTimeReward>& m) {
  m.Add("Claim", &OverlayTimeReward::Claim);
}

int OverlayTimeReward::RewardsClaimed() {
  return eng::Prefs::GetInt(ClaimsKey(), 0);
}

void OverlayTimeReward::SetRewardsClaimed(int value) {
  eng::Prefs::SetInt(ClaimsKey(), value);
}

// Zero or less means ready; the value keeps falling below zero as time passes, so callers clamp
// it. Before the first claim there is no wait at all.
int OverlayTimeReward::TimeBeforeRewardsAvailable() {
  if (RewardsClaimed() == 0) return 0;
  if (!PersistentTimers::TimerExists(ClockId()) && PersistentTimers::TimerExists(RewardCurrencyTimer::ClockId()))
    eng::Prefs::SetString(ClockId(), eng::Prefs::GetString(RewardCurrencyTimer::ClockId()));
  return REWARD_SECONDS - PersistentTimers::GetPassedSeconds(ClockId());
}

float OverlayTimeReward::TimeLeftRatio() {
  // The factor is 1/10800, the reciprocal of three hours in seconds: 10800 s left gives about 0,
  // 5400 s about 0.5, and a ready reward exactly 1. It has to change together with the length of
  // the wait.
  return 1.0f - static_cast<float>(std::max(TimeBeforeRewardsAvailable(), 0)) * 9.259259e-5f;
}

// Parts are not zero-padded: 3725 seconds gives "1:2:5". Negative input shows "0:0:0".
std::string OverlayTimeReward::FormatCountdown(int seconds) {
  const int t = std::max(seconds, 0);
  return std::to_string(t / 3600) + ":" + std::to_string(t / 60 % 60) + ":" + std::to_string(t % 60);
}

void OverlayTimeReward::Open() {
  OverlayAnimated::Open();
  Begin();
}

void OverlayTimeReward::Begin() {
  // Clears the steps of the previous presentation, so a later claim does not play them again.
  if (sequence) sequence->DestroyItems();
  if (countdownContainer) countdownContainer->SetActive(true);
  _wasClaimed = false;
  if (claimButtons) claimButtons->Disable();
  if (_textAfter) _textAfter->SetActive(true);
  if (_textBefore) _textBefore->SetActive(false);
  // Begin also runs after each presentation; stopping first keeps a single countdown alive.
  StopAllRoutines();
  StartRoutine(Countdown());
}

eng::Routine OverlayTimeReward::Countdown() {
  for (;;) {
    // Reads the clock afresh each round instead of counting down, so delays between rounds do not
    // add up.
    const int t = TimeBeforeRewardsAvailable();
    if (textCounter) textCounter->SetText(FormatCountdown(t));
    if (t <= 0) {
      RewardAvailable();
      co_return;
    }
    co_await eng::WaitSeconds(0.1f);
  }
}

void OverlayTimeReward::RewardAvailable() {
  StopAllRoutines();
  if (_textAfter) _textAfter->SetActive(false);
  if (_textBefore) _textBefore->SetActive(true);
  if (textCounter) textCounter->SetText("READY");
  if (claimButtons) claimButtons->Enable();
}

void OverlayTimeReward::Claim() {
  if (_wasClaimed || !rewards) return;
  // Both clocks restart together, so the currency timer's clock also counts from this claim.
  PersistentTimers::ResetTimer(ClockId());
  PersistentTimers::ResetTimer(RewardCurrencyTimer::ClockId());
  for (Reward* reward : rewards->GetRewards())
    if (reward) reward->Offer();
  rewards->ClaimAll(1, 1);
  // A count above zero ends the free first claim: from here on TimeBeforeRewardsAvailable goes by
  // the clock. It is raised before the social event, which reports the new total.
  SetRewardsClaimed(RewardsClaimed() + 1);
  Present(rewards->GetRewards());
  SocialAppEvents::ClaimReward(RewardsClaimed());
}

// Presents a single reward without granting it here: it restarts the overlay's own clock and
// leaves the claim count as it is.
void OverlayTimeReward::wasClaimed(Reward* reward) {
  if (_wasClaimed) return;
  PersistentTimers::ResetTimer(ClockId());
  Present({reward});
}

void OverlayTimeReward::Present(const std::vector<Reward*>& shown) {
  // Blocks both claim paths until Begin clears it, even when there is no sequence to play.
  _wasClaimed = true;
  if (claimButtons) claimButtons->Disable();
  if (!sequence) return;
  // Removed before adding, so repeated presentations leave one subscription and Begin runs once
  // per end.
  sequence->SequenceEnd.Remove(this, &OverlayTimeReward::OnSequenceEnd);
  sequence->SequenceEnd.Add(this, &OverlayTimeReward::OnSequenceEnd);
  eng::Transform* container = rewardsContainer ? &rewardsContainer->transform() : &transform();
  // All steps are queued before NextItem starts the first one. Multiplier 1 matches the grant in
  // Claim.
  for (Reward* reward : shown) RewardAnimation::AddStep(reward, 1, container, sequence.Get());
  if (countdownContainer) countdownContainer->SetActive(false);
  sequence->NextItem();
  if (_textAfter) _textAfter->SetActive(true);
  if (_textBefore) _textBefore->SetActive(false);
}

void OverlayTimeReward::OnSequenceEnd() {
  Begin();
}

void OverlayTimeReward::Close() {
  // Otherwise a sequence ending after the close would restart the countdown on a closed overlay.
  // Present subscribes again at the next claim.
  if (sequence) sequence->SequenceEnd.Remove(this, &OverlayTimeReward::OnSequenceEnd);
  OverlayAnimated::Close();
}

void OverlayTimeReward::OnDestroy() {
  // The overlay can be destroyed without Close, so the subscription is dropped here too.
  if (sequence) sequence->SequenceEnd.Remove(this, &OverlayTimeReward::OnSequenceEnd);
  OverlayAnimated::OnDestroy();
}
