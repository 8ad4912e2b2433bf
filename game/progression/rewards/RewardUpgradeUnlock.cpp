/*
 * Grants an upgrade by marking it available, and answers whether a given upgrade is the one
 * granted.
 */
#include "game/progression/rewards/RewardUpgradeUnlock.h"

#include "game/progression/upgrades/UpgradeBrumlo.h"

void RewardUpgradeUnlock::Fields(eng::FieldVisitor& v) {
  v("_upgrade", _upgrade);
}

void RewardUpgradeUnlock::Claim(int, float) {
  if (MissingTarget(_upgrade, "_upgrade")) return;
  _upgrade->SetAvailable(true);
}

bool RewardUpgradeUnlock::IsUpgrade(const UpgradeTemplate* upgrade) const {
  // The null check keeps a reward with an unset upgrade from matching a null query.
  return upgrade && _upgrade == upgrade;
}

void RewardUpgradeUnlock::ValidateContent(eng::ContentIssues& issues) {
  if (!_upgrade) issues.Report("_upgrade", "expected the upgrade this reward unlocks; it is not set");
}
