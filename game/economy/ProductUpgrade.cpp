/*
 * Calls Upgrade only after the base purchase completes; with no upgrade set, Buy still returns
 * true.
 */
#include "game/economy/ProductUpgrade.h"

#include "game/progression/upgrades/UpgradeBrumlo.h"

void ProductUpgrade::Fields(eng::FieldVisitor& v) {
  v("_upgrade", _upgrade);
}

bool ProductUpgrade::Buy(bool giveForFree) {
  if (!Product::Buy(giveForFree)) return false;
  if (_upgrade) _upgrade->Upgrade();
  return true;
}
