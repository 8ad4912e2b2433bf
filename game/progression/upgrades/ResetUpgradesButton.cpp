#include "game/progression/upgrades/ResetUpgradesButton.h"

#include "game/framework/GameBlockingLogic.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/upgrades/UpgradeTreeTemplate.h"

bool ResetUpgradesButton::CanClick() {
  return UIButton::CanClick() && !GameBlockingLogic::IsGameBlocked();
}

void ResetUpgradesButton::ClickAction() {
  if (!_upgrades) return;
  for (UpgradeTemplate* upgrade : _upgrades->upgrades)
    if (upgrade) upgrade->ResetUpgrade();
}

void ResetUpgradesButton::Fields(eng::FieldVisitor& v) {
  v("_upgrades", _upgrades);
  v("ladder", ladder);
}
