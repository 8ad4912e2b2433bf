/*
 * Combines the reward ladder's state with what the XP bar last displayed.
 */
#include "game/ui/overlays/resolver/ConditionLevelUpReward.h"

#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/xp/XPSystem.h"
#include "game/ui/hud/XPBar.h"

bool ConditionLevelUpReward::MeetsCondition() {
  // The equality holds the screen back while the bar still shows, say, 80 of 120 XP.
  return _ladder && _xpSystem && _ladder->HasUnclaimedReward() && XPBar::LastTimeShowedXP() == _xpSystem->GetXP();
}
