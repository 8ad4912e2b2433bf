/*
 * Leaves the decision to the upgrade tree and fails when none is assigned.
 */
#include "game/ui/overlays/resolver/ConditionCanUpgrade.h"

#include "game/progression/upgrades/UpgradeTreeTemplate.h"

bool ConditionCanUpgrade::MeetsCondition() {
  return upgrades && upgrades->IsUpgradeable();
}
