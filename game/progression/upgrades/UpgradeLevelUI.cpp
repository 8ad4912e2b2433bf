/*
 * Subscribes to each upgrade of the tree at start and unsubscribes at destruction, in addition to
 * what the base class does at both moments.
 */
#include "game/progression/upgrades/UpgradeLevelUI.h"

#include "game/progression/upgrades/UpgradeTreeTemplate.h"

void UpgradeLevelUI::OnStart() {
  RewardLadderConnection::OnStart();
  if (!_upgrades) return;
  for (UpgradeTemplate* upgrade : _upgrades->upgrades)
    if (upgrade) upgrade->Changed.Add(this, &UpgradeLevelUI::OnUpgradePurchase);
}

void UpgradeLevelUI::OnDestroy() {
  RewardLadderConnection::OnDestroy();
  if (!_upgrades) return;
  // Walks the list again, so an upgrade taken off it in between would keep its subscription.
  for (UpgradeTemplate* upgrade : _upgrades->upgrades)
    if (upgrade) upgrade->Changed.Remove(this, &UpgradeLevelUI::OnUpgradePurchase);
}
