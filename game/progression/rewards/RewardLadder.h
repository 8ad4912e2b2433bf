#pragma once
// The player's level track: one reward bundle per level, step 0 being the start level (its rewards
// count as claimed from the beginning). Two positions live in the local preference store:
// "rewardladder_index" (Index, the level reached) and "rewardladder_oldindex" (OldIndex, the last
// level whose rewards were claimed), with 0 <= OldIndex <= Index <= GetMaxIndex(); OldIndex < Index
// means a level's rewards wait to be claimed. Reads clamp a stored position that no longer fits the
// steps (content changed) without rewriting it. Main thread only.
#include <string>
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "game/online/ITrack.h"

class Reward;
class Rewards;
class Skin;
class UpgradeTemplate;

class RewardLadder : public eng::Asset, public ITrack, public eng::ContentValidated {
  ENG_TYPE(RewardLadder, eng::Asset)

  static constexpr const char* SAVE_PREFIX = "rewardladder_";

  // Raised when the reached level changes.
  eng::Event<> Changed;
  // Raised after a step's rewards were claimed.
  eng::Event<> ClaimedRewards;
  // Raised when the level-up screen closes.
  eng::Event<> LevelUpComplete;
  std::vector<Rewards*> _steps;
  void Fields(eng::FieldVisitor& v);

  // The stored level reached, clamped to 0 .. GetMaxIndex().
  int Index();
  // Ignores a value outside 0 .. GetMaxIndex(); otherwise stores it and raises Changed when it
  // differs from the previous value.
  void SetIndex(int value);
  // The stored claimed level, clamped to 0 .. Index().
  int OldIndex();
  // Stores the value; no event.
  void SetOldIndex(int value);
  // Number of steps - 1 (-1 without steps).
  int GetMaxIndex() const { return static_cast<int>(_steps.size()) - 1; }

  // One level up (ignored at the last step), then the level-reached analytics with the new Index,
  // "level:reached", sent also at the last step.
  void ClimbAStep();
  bool HasUnclaimedReward() { return OldIndex() < Index(); }
  // The rewards of step OldIndex + 1; empty when nothing waits.
  const std::vector<Reward*>& GetUnclaimedRewards();
  // Claims step OldIndex + 1 whole (ClaimAll(1, 1)), moves OldIndex up one and raises
  // ClaimedRewards. One call claims one step. With nothing unclaimed: a warning and nothing else.
  void ClaimRewards();
  // Raises LevelUpComplete.
  void OnLevelUpComplete() { LevelUpComplete.Invoke(); }
  // Once per loaded asset (per run): Claim(1, 1) on every always-owned reward of steps 0 .. Index, in
  // step and list order, claimed or not, so a player owns every possession of the levels reached
  // even if an earlier grant was lost or the steps changed. Coins and XP are never granted again.
  void MakeSureRewardsAreGiven();

  // Step Index; nullptr without steps.
  Rewards* GetCurrentData();
  // The rewards of step Index; empty without steps.
  const std::vector<Reward*>& GetRewards();
  // Step Index + 1; nullptr at the last step.
  Rewards* GetNextData();
  bool HasMoreSteps() { return Index() < GetMaxIndex(); }
  const std::vector<Rewards*>& GetAllSteps() const { return _steps; }
  // Step i; nullptr outside the steps.
  Rewards* GetAtIndex(int index) const;
  // The first step granting the skin / unlocking the upgrade; -1 when none does.
  int GetIndexThatUnlocksCharacter(const Skin* skin) const;
  int GetIndexThatUnlocksUpgrade(const UpgradeTemplate* upgrade) const;

  std::vector<std::string> GetTrackingId() override { return {"level:reached:[VALUE]"}; }
  void ValidateContent(eng::ContentIssues& issues) override;

 private:
  bool _makeSureAllRewardsAreGivenWasRun = false;
};
