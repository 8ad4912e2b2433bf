/*
 * Turns a claim into an XP gain on the linked system.
 */
#include "game/progression/rewards/RewardXP.h"

#include "game/progression/xp/XPSystem.h"

void RewardXP::Claim(int multiplier, float claimRatio) {
  if (MissingTarget(_XPSystem, "_XPSystem")) return;
  // Rounding comes last: multiplier 2, amount 50 and ratio 0.333 make 33.3, so 33 XP.
  _XPSystem->GiveXP(RoundToInt(ScaledByRatio(multiplier, claimRatio)), false);
}

void RewardXP::ValidateContent(eng::ContentIssues& issues) {
  if (!_XPSystem) issues.Report("_XPSystem", "expected the XP system this reward gives to; it is not set");
}

void RewardXP::Fields(eng::FieldVisitor& v) {
  v("_XPSystem", _XPSystem);
}
