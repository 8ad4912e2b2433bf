/*
 * Claim hides the button, queues one animation step per reward and starts the sequence. The
 * payment itself sits in OnSequenceEnd, so rewards and the paid counter change only after the
 * presentation. OnDestroy unhooks the handler, so a screen destroyed midway is not called back.
 */
#include "game/online/social/OverlayReferralReward.h"

#include "game/online/social/ClipShareManager.h"
#include "game/progression/presentation/RewardAnimation.h"
#include "game/progression/rewards/Rewards.h"
#include "game/ui/sequence/Sequence.h"

void OverlayReferralReward::Fields(eng::FieldVisitor& v) {
  v("claimButton", claimButton);
  v("rewards", rewards);
  v("_sequence", _sequence);
}

void OverlayReferralReward::Methods(eng::MethodTable<OverlayReferralReward>& m) {
  m.Add("Claim", &OverlayReferralReward::Claim);
}

void OverlayReferralReward::Open() {
  Overlay::Open();
}

void OverlayReferralReward::Claim() {
  if (_wasClaimed) return;
  _wasClaimed = true;
  if (claimButton) claimButton->SetActive(false);
  if (!_sequence) {
    // Without a sequence no end event will come, so the payment is made directly.
    OnSequenceEnd();
    return;
  }
  _sequence->SequenceEnd.Remove(this, &OverlayReferralReward::OnSequenceEnd);
  _sequence->SequenceEnd.Add(this, &OverlayReferralReward::OnSequenceEnd);
  if (rewards)
    for (Reward* reward : rewards->GetRewards())
      RewardAnimation::AddStep(reward, 1, &_sequence->transform(), _sequence.Get());
  _sequence->NextItem();
}

void OverlayReferralReward::OnSequenceEnd() {
  // Unhooked before paying, so a further end event does not grant the rewards again.
  if (_sequence) _sequence->SequenceEnd.Remove(this, &OverlayReferralReward::OnSequenceEnd);
  if (rewards) rewards->ClaimAll(1, 1);
  // Raises the stored paid counter, which takes this referral out of the manager's open count.
  if (ClipShareManager* manager = ClipShareManager::script()) manager->ReferralWasRewarded();
  Invoke("Dismiss", DISMISS_DELAY);
}

void OverlayReferralReward::OnDestroy() {
  if (_sequence) _sequence->SequenceEnd.Remove(this, &OverlayReferralReward::OnSequenceEnd);
  Overlay::OnDestroy();
}
