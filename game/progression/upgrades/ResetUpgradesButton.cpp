/*
 * Resets the listed upgrades one by one and only then resolves the overlays, so the screens are
 * judged against the finished reset. Without a tree nothing is reset, yet the resolver, if there
 * is one, still runs.
 */
#include "game/progression/upgrades/ResetUpgradesButton.h"

#include "game/framework/GameBlockingLogic.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/upgrades/UpgradeTreeTemplate.h"
#include "game/ui/overlays/resolver/OverlayResolver.h"

bool ResetUpgradesButton::CanClick() {
  return UIButton::CanClick() && !GameBlockingLogic::IsGameBlocked();
}

void ResetUpgradesButton::ClickAction() {
  if (_upgrades)
    for (UpgradeTemplate* upgrade : _upgrades->upgrades)
      if (upgrade) upgrade->ResetUpgrade();
  // The screens that depend on the upgrades (an affordable-upgrade hint) are due again.
  if (OverlayResolver* resolver = OverlayResolver::script()) resolver->Resolve();
}

void ResetUpgradesButton::Fields(eng::FieldVisitor& v) {
  v("_upgrades", _upgrades);
  v("ladder", ladder);
}
