/*
 * Runs one offer of a reward bundle from opening to closing. Open draws the offers, hands the
 * bundle to both claim buttons and listens to them; the first claim disables both, queues the
 * presentation steps and starts the sequence, whose end closes the screen. _wasClaimed limits an
 * opening to one presentation, and _closing makes a repeated Close do nothing until the next Open.
 */
#include "game/progression/rewards/OverlayTimeRewardDynamic.h"

#include <string>

#include "game/online/social/SocialAppEvents.h"
#include "game/progression/presentation/RewardAnimation.h"
#include "game/progression/rewards/ClaimRewardButton.h"
#include "game/progression/rewards/ClaimRewardWithAdsButton.h"
#include "game/progression/rewards/OverlayTimeReward.h"
#include "game/progression/rewards/Reward.h"
#include "game/progression/rewards/Rewards.h"
#include "game/publisher/EventTool.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"
#include "game/ui/sequence/Sequence.h"

void OverlayTimeRewardDynamic::Fields(eng::FieldVisitor& v) {
  v("claimButton", claimButton);
  v("claimWithAdsButton", claimWithAdsButton);
  v("rewards", rewards);
  v("_rewardText", _rewardText);
  v("rewardsContainer", rewardsContainer);
  v("_dismissButton", _dismissButton);
  v("sequence", sequence);
}

void OverlayTimeRewardDynamic::Open() {
  if (IsOpen()) return;
  OverlayAnimated::Open();
  _wasClaimed = false;
  _closing = false;
  EventTool::LogEvent("retention_impression");
  VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "Ad", "retention", "impression");
  if (sequence) sequence->DestroyItems();
  // The offers are drawn before the text below reads the amounts, so a reward of random worth
  // shows the number it will grant.
  if (rewards)
    for (Reward* reward : rewards->GetRewards())
      if (reward) reward->Offer();
  for (ClaimRewardButton* button : {claimButton.Get(), static_cast<ClaimRewardButton*>(claimWithAdsButton.Get())}) {
    if (!button) continue;
    button->SetRewards(rewards);
    button->Enable();
    // Remove before Add leaves one subscription per button even if an earlier one is still in
    // place, so a claim is not handled twice.
    button->Claimed.Remove(this, &OverlayTimeRewardDynamic::OnClaimed);
    button->Claimed.Add(this, &OverlayTimeRewardDynamic::OnClaimed);
  }
  // The text holds one number: a later reward overwrites an earlier one, so a bundle of several
  // ends up showing the last one's amount for multiplier 1.
  if (_rewardText && rewards)
    for (Reward* reward : rewards->GetRewards())
      if (reward) _rewardText->SetText(std::to_string(reward->GetAmount(1)));
}

void OverlayTimeRewardDynamic::OnClaimed(ClaimRewardButton* button) {
  if (_wasClaimed) return;
  if (claimButton) claimButton->Disable();
  if (claimWithAdsButton) claimWithAdsButton->Disable();
  _wasClaimed = true;
  SocialAppEvents::ClaimReward(OverlayTimeReward::RewardsClaimed());
  if (!sequence) return;
  sequence->SequenceEnd.Remove(this, &OverlayTimeRewardDynamic::OnSequenceEnd);
  sequence->SequenceEnd.Add(this, &OverlayTimeRewardDynamic::OnSequenceEnd);
  eng::Transform* container = rewardsContainer ? &rewardsContainer->transform() : &transform();
  if (rewards)
    for (Reward* reward : rewards->GetRewards())
      RewardAnimation::AddStep(reward, button->multiplier, container, sequence.Get());
  sequence->NextItem();
  if (_dismissButton) _dismissButton->SetActive(true);
}

void OverlayTimeRewardDynamic::OnSequenceEnd() {
  Close();
}

void OverlayTimeRewardDynamic::Unsubscribe() {
  if (sequence) sequence->SequenceEnd.Remove(this, &OverlayTimeRewardDynamic::OnSequenceEnd);
  if (claimButton) claimButton->Claimed.Remove(this, &OverlayTimeRewardDynamic::OnClaimed);
  if (claimWithAdsButton) claimWithAdsButton->Claimed.Remove(this, &OverlayTimeRewardDynamic::OnClaimed);
}

void OverlayTimeRewardDynamic::Close() {
  // Reset restarts the clock of the coins earned away, so it must run once per opening. The flag
  // is set before the other steps, so a Close reached again from one of them returns here.
  if (_closing) return;
  _closing = true;
  Unsubscribe();
  if (rewards)
    for (Reward* reward : rewards->GetRewards())
      if (reward) reward->Reset();
  OverlayAnimated::Close();
}

void OverlayTimeRewardDynamic::OnDestroy() {
  OverlayAnimated::OnDestroy();
  // A screen destroyed without a Close would otherwise leave its handlers on the buttons and the
  // sequence.
  Unsubscribe();
}
