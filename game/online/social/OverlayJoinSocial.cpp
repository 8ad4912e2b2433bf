/*
 * Open resets the screen through Begin, Claim grants the rewards and queues their animations on
 * the sequence, and the sequence's end event closes the screen. _wasClaimed lets one claim through
 * between two resets. The handler on SequenceEnd is removed both on closing and on destruction.
 */
#include "game/online/social/OverlayJoinSocial.h"

#include "engine/core/Log.h"
#include "game/progression/presentation/RewardAnimation.h"
#include "game/progression/rewards/Rewards.h"
#include "game/ui/buttons/ButtonBase.h"
#include "game/ui/sequence/Sequence.h"

void OverlayJoinSocial::Fields(eng::FieldVisitor& v) {
  v("joinButtonReward", joinButtonReward);
  v("rewards", rewards);
  v("rewardsContainer", rewardsContainer);
  v("sequence", sequence);
}

void OverlayJoinSocial::Methods(eng::MethodTable<OverlayJoinSocial>& m) {
  m.Add("Claim", &OverlayJoinSocial::Claim);
}

void OverlayJoinSocial::Open() {
  eng::Debug::Log(std::string(StaticType().name) + " Open()");
  OverlayAnimated::Open();
  Begin();
}

void OverlayJoinSocial::Begin() {
  if (sequence) sequence->DestroyItems();
  _wasClaimed = false;
}

void OverlayJoinSocial::Claim() {
  if (_wasClaimed) return;
  // Set before anything is granted, so a claim raised from within ClaimAll is ignored.
  _wasClaimed = true;
  if (rewards) rewards->ClaimAll(1, 1);
  if (!sequence) {
    Close();
    return;
  }
  // Removing before adding keeps the handler from being hooked twice.
  sequence->SequenceEnd.Remove(this, &OverlayJoinSocial::OnSequenceEnd);
  sequence->SequenceEnd.Add(this, &OverlayJoinSocial::OnSequenceEnd);
  eng::Transform* container = rewardsContainer ? &rewardsContainer->transform() : &transform();
  if (rewards)
    for (Reward* reward : rewards->GetRewards()) RewardAnimation::AddStep(reward, 1, container, sequence.Get());
  // Called once all steps are queued; the closing then waits for SequenceEnd.
  sequence->NextItem();
}

void OverlayJoinSocial::Close() {
  if (sequence) sequence->SequenceEnd.Remove(this, &OverlayJoinSocial::OnSequenceEnd);
  OverlayAnimated::Close();
}

void OverlayJoinSocial::OnDestroy() {
  if (sequence) sequence->SequenceEnd.Remove(this, &OverlayJoinSocial::OnSequenceEnd);
  OverlayAnimated::OnDestroy();
}
