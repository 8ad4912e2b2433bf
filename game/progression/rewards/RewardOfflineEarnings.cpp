/*
 * Adds one content check to those of the counted-object reward: the bonus must be set, not added.
 */
#include "game/progression/rewards/RewardOfflineEarnings.h"

#include "game/progression/rewards/RewardCurrencyTimer.h"

void RewardOfflineEarnings::ValidateContent(eng::ContentIssues& issues) {
  // The base checks run first, so their issues are reported as well.
  RewardCountedObject::ValidateContent(issues);
  if (additive)
    issues.Report("additive",
                  "expected false: the bonus is granted again at every start-up, so an adding "
                  "bonus would grow each time; set the bonus total of this step as the amount");
}

void RewardOfflineEarnings::Fields(eng::FieldVisitor& v) {
  v("_rewardCurrency", _rewardCurrency);
}
