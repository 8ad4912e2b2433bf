/*
 * Returns a reference to the stored price, so changes made through it reach this purchase.
 */
#include "game/framework/RepeatPurchase.h"

Price& RepeatPurchase::GetPrice() {
  return _price;
}
