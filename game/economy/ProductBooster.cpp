/*
 * Grants the uses only after the base purchase completes.
 */
#include "game/economy/ProductBooster.h"

bool ProductBooster::Buy(bool giveForFree) {
  if (!Product::Buy(giveForFree)) return false;
  if (_booster) _booster->Give(_giveAmount);
  return true;
}

bool ProductBooster::IsAvailable() {
  CountedObject* uses = _booster ? _booster->GetCountedObject() : nullptr;
  // Without a booster or a counted object there is no stock to check, so the product stays
  // available.
  return !uses || uses->Amount() <= 0;
}
