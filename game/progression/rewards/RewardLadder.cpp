/*
 * Keeps the player's level and the last claimed level as two stored integers and derives
 * everything else from them and the step list. ClimbAStep moves the first up, ClaimRewards moves
 * the second towards it one step at a time, and the gap between them is what waits to be claimed.
 * Readers go through Index and OldIndex, whose clamping keeps the later step lookups in range.
 */
#include "game/progression/rewards/RewardLadder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/social/SocialAppEvents.h"
#include "game/progression/rewards/Reward.h"
#include "game/progression/rewards/RewardCharacter.h"
#include "game/progression/rewards/RewardUpgradeUnlock.h"
#include "game/progression/rewards/Rewards.h"

namespace {
const std::string INDEX_KEY = std::string(RewardLadder::SAVE_PREFIX) + "index";
const std::string OLD_INDEX_KEY = std::string(RewardLadder::SAVE_PREFIX) + "oldindex";
// The getters return references, so the empty answer needs a list that outlives the call.
const std::vector<Reward*> NO_REWARDS;

const std::vector<Reward*>& RewardsOf(const Rewards* step) {
  return step ? step->GetRewards() : NO_REWARDS;
}
}  // namespace

int RewardLadder::Index() {
  // Without steps GetMaxIndex() is -1, and std::clamp needs its upper bound not below its lower
  // one, hence the max with 0. With ten steps a stored 12 reads as 9.
  return std::clamp(eng::Prefs::GetInt(INDEX_KEY, 0), 0, std::max(0, GetMaxIndex()));
}

void RewardLadder::SetIndex(int value) {
  if (value < 0 || value > GetMaxIndex()) return;
  const int old = eng::Prefs::GetInt(INDEX_KEY, 0);
  eng::Prefs::SetInt(INDEX_KEY, value);
  // Raised after the store, so handlers that call Index() get the new level. The comparison uses
  // the raw stored value, not the clamped one.
  if (old != value) Changed.Invoke();
}

int RewardLadder::OldIndex() {
  // Bounded by Index() rather than the last step, so a claimed level can't read as higher than the
  // reached one.
  return std::clamp(eng::Prefs::GetInt(OLD_INDEX_KEY, 0), 0, Index());
}

void RewardLadder::SetOldIndex(int value) {
  eng::Prefs::SetInt(OLD_INDEX_KEY, value);
}

void RewardLadder::ClimbAStep() {
  const int index = Index();
  if (index < GetMaxIndex()) SetIndex(index + 1);
  // Index() is read again after the move, so the events carry the level now reached.
  SocialAppEvents::Log("level", nlohmann::json::object(), static_cast<float>(Index()));
  if (AnalyticsManager* analytics = AnalyticsManager::script())
    analytics->TrackEvent("level:reached", static_cast<float>(Index()));
}

const std::vector<Reward*>& RewardLadder::GetUnclaimedRewards() {
  if (!HasUnclaimedReward()) return NO_REWARDS;
  // OldIndex() < Index() holds here, so the step after OldIndex() lies within the ladder.
  return RewardsOf(GetAtIndex(OldIndex() + 1));
}

void RewardLadder::ClaimRewards() {
  if (!HasUnclaimedReward()) {
    eng::Debug::LogWarning("RewardLadder " + name + ": ClaimRewards with no unclaimed level (level " +
                           std::to_string(Index()) + " is claimed); nothing was granted");
    return;
  }
  // With Index 5 and OldIndex 3 this call claims step 4, and step 5 still waits for another call.
  const int step = OldIndex() + 1;
  // An unset step grants nothing but is still marked claimed below, so it can't block the levels
  // after it.
  if (Rewards* rewards = GetAtIndex(step)) rewards->ClaimAll(1, 1);
  // Stored before the event, so a ClaimedRewards handler already sees this step as claimed.
  SetOldIndex(step);
  ClaimedRewards.Invoke();
}

void RewardLadder::MakeSureRewardsAreGiven() {
  if (_makeSureAllRewardsAreGivenWasRun) return;
  // Held in memory only, so the next run goes through the steps again.
  _makeSureAllRewardsAreGivenWasRun = true;
  const int reached = Index();
  for (int i = 0; i <= reached; ++i)
    for (Reward* reward : RewardsOf(GetAtIndex(i)))
      if (reward && reward->ShouldAlwaysOwn()) reward->Claim(1, 1);
}

Rewards* RewardLadder::GetCurrentData() {
  return GetAtIndex(Index());
}

const std::vector<Reward*>& RewardLadder::GetRewards() {
  return RewardsOf(GetCurrentData());
}

Rewards* RewardLadder::GetNextData() {
  return GetAtIndex(Index() + 1);
}

Rewards* RewardLadder::GetAtIndex(int index) const {
  if (index < 0 || index > GetMaxIndex()) return nullptr;
  return _steps[static_cast<size_t>(index)];
}

int RewardLadder::GetIndexThatUnlocksCharacter(const Skin* skin) const {
  // Without steps the bound is -1, so the loop is skipped and the answer is -1.
  for (int i = 0; i <= GetMaxIndex(); ++i)
    for (Reward* reward : RewardsOf(GetAtIndex(i)))
      if (auto* character = dynamic_cast<RewardCharacter*>(reward); character && character->IsSkin(skin))
        return i;
  return -1;
}

int RewardLadder::GetIndexThatUnlocksUpgrade(const UpgradeTemplate* upgrade) const {
  for (int i = 0; i <= GetMaxIndex(); ++i)
    for (Reward* reward : RewardsOf(GetAtIndex(i)))
      if (auto* unlock = dynamic_cast<RewardUpgradeUnlock*>(reward); unlock && unlock->IsUpgrade(upgrade))
        return i;
  return -1;
}

void RewardLadder::ValidateContent(eng::ContentIssues& issues) {
  if (_steps.empty()) issues.Report("_steps", "expected at least the start level's step");
  for (size_t i = 0; i < _steps.size(); ++i)
    if (!_steps[i])
      issues.Report("_steps/" + std::to_string(i), "expected a reward bundle; the entry is not set");
}

void RewardLadder::Fields(eng::FieldVisitor& v) {
  v("_steps", _steps);
}
