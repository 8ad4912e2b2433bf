#pragma once
// A purchase that can be made any number of times at its price.
#include "game/economy/PurchaseInfo.h"

class RepeatPurchase : public PurchaseInfo {
  ENG_TYPE(RepeatPurchase, PurchaseInfo)

  Price _price;
  void Fields(eng::FieldVisitor& v) { v("_price", _price); }

  Price& GetPrice() override;
};
