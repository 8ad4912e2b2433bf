/*
 * Adds the currency only after the base purchase has completed, paid or free.
 */
#include "game/economy/ProductCurrency.h"

bool ProductCurrency::Buy(bool giveForFree) {
  if (!Product::Buy(giveForFree)) return false;
  if (_currency) _currency->Add(_giveAmount);
  return true;
}
