#pragma once
// Sells uses of a booster; offered only while the player holds none.
#include "game/economy/boosters/Booster.h"
#include "game/economy/Product.h"

class ProductBooster : public Product {
  ENG_TYPE(ProductBooster, Product)

  Booster* _booster = nullptr;
  int _giveAmount = 1;
  void Fields(eng::FieldVisitor& v) {
    v("_booster", _booster);
    v("_giveAmount", _giveAmount);
  }

  bool Buy(bool giveForFree) override;
  // True only while the booster's counted uses are 0 or fewer.
  bool IsAvailable() override;
  int GetGiveAmount() const { return _giveAmount; }
};
