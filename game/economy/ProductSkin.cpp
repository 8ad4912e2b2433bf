/*
 * Collects the skin once the base purchase completes; without a skin the purchase still succeeds.
 */
#include "game/economy/ProductSkin.h"

#include "game/progression/skins/Skin.h"

void ProductSkin::Fields(eng::FieldVisitor& v) {
  v("_skin", _skin);
}

bool ProductSkin::Buy(bool giveForFree) {
  if (!Product::Buy(giveForFree)) return false;
  if (_skin) _skin->Collect();
  return true;
}
