#include "game/economy/Product.h"

bool Product::Buy(bool giveForFree) {
  if (purchaseInfo && !purchaseInfo->Buy(giveForFree)) return false;
  Bought.Invoke();
  return true;
}
