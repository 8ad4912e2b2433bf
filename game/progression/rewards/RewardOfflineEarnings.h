#pragma once
// The offline-earnings bonus: a counted-object reward over the bonus (percentage points) that is
// always owned, so the reward ladder grants it again at every start-up. A re-grant that added would
// raise the bonus at every start-up, so this kind sets the value (additive is false by default, and
// content that makes it additive is rejected): author the bonus total reached at that step.
#include "game/progression/rewards/RewardCountedObject.h"

class RewardCurrencyTimer;

class RewardOfflineEarnings : public RewardCountedObject {
  ENG_TYPE(RewardOfflineEarnings, RewardCountedObject)

  RewardOfflineEarnings() { additive = false; }

  RewardCurrencyTimer* _rewardCurrency = nullptr;  // the earnings it raises; nothing reads it
  void Fields(eng::FieldVisitor& v);

  bool ShouldAlwaysOwn() override { return true; }
  void ValidateContent(eng::ContentIssues& issues) override;
};
