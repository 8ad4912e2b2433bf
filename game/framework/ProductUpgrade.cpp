/*
 * Adds an upgrade to a product purchase: it is applied only after the base purchase succeeds, and
 * a product without an upgrade still reports success.
 */
#include "game/framework/ProductUpgrade.h"

#include "game/progression/UpgradeBrumlo.h"

void ProductUpgrade::Fields(eng::FieldVisitor& v) {
  v("_upgrade", _upgrade);
}

bool ProductUpgrade::Buy(bool giveForFree) {
  if (!Product::Buy(giveForFree)) return false;
  if (_upgrade) _upgrade->Upgrade();
  return true;
}
