/*
 * Returns the stored price by reference, so changes made through it stay in the rule.
 */
#include "game/economy/RepeatPurchase.h"

Price& RepeatPurchase::GetPrice() {
  return _price;
}
