/*
 * Passes a claim on to the bundle's rewards and reports entries left unset.
 */
#include "game/progression/rewards/Rewards.h"

#include "game/progression/rewards/Reward.h"

void Rewards::ClaimAll(int multiplier, float claimRatio) {
  for (Reward* reward : _rewards)
    if (reward) reward->Claim(multiplier, claimRatio);
}

void Rewards::ValidateContent(eng::ContentIssues& issues) {
  // The index goes into the issue path, so an unset third entry is reported as "_rewards/2".
  for (size_t i = 0; i < _rewards.size(); ++i)
    if (!_rewards[i])
      issues.Report("_rewards/" + std::to_string(i), "expected a reward; the entry is not set");
}

void Rewards::Fields(eng::FieldVisitor& v) {
  v("_rewards", _rewards);
  v("gainAnimation", gainAnimation);
  v("icon", icon);
  v("description", description);
}
