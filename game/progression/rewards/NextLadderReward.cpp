/*
 * Keeps a preview of the ladder's next step current by subscribing to claims only while enabled.
 */
#include "game/progression/rewards/NextLadderReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/progression/rewards/RewardIcons.h"
#include "game/progression/rewards/RewardLadder.h"

void NextLadderReward::Fields(eng::FieldVisitor& v) {
  v("ladder", ladder);
}

void NextLadderReward::OnEnable() {
  if (!ladder) {
    eng::Debug::LogWarning(gameObject().name + ": NextLadderReward without a ladder shows nothing");
    return;
  }
  ladder->ClaimedRewards.Add(this, &NextLadderReward::Show);
  // Claims made while this was disabled were not heard, so the row is refreshed at once.
  Show();
}

void NextLadderReward::OnDisable() {
  if (ladder) ladder->ClaimedRewards.Remove(this, &NextLadderReward::Show);
}

// Uses the ladder unchecked: OnEnable neither calls nor subscribes this without one.
void NextLadderReward::Show() {
  if (auto* row = GetComponent<RewardIcons>()) row->SetRewards(ladder->GetNextData(), 1);
}
