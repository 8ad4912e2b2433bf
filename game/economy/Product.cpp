/*
 * Leaves payment to the purchase rule and raises Bought once it succeeds; derived products call
 * this Buy first and grant only when it returns true.
 */
#include "game/economy/Product.h"

bool Product::Buy(bool giveForFree) {
  if (purchaseInfo && !purchaseInfo->Buy(giveForFree)) return false;
  Bought.Invoke();
  return true;
}

int Product::GetCostAmount() {
  return purchaseInfo ? purchaseInfo->GetPrice().GetCostAmount() : 0;
}

std::string Product::GetFormattedPrice() {
  return purchaseInfo ? purchaseInfo->GetPrice().GetFormattedPrice() : Price().GetFormattedPrice();
}
