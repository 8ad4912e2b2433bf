/*
 * Joins the upgrade's availability with the stored view count, so one showing also rules out later
 * sessions.
 */
#include "game/ui/overlays/resolver/ConditionPowerMoveHelp.h"

#include "game/progression/upgrades/UpgradeBrumlo.h"

bool ConditionPowerMoveHelp::MeetsCondition() {
  return upgrade && upgrade->Available() && Views() == 0;
}
