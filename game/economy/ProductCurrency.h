#pragma once
// Sells an amount of a currency (a negative amount adds nothing).
#include "game/economy/Currency.h"
#include "game/economy/Product.h"

class ProductCurrency : public Product {
  ENG_TYPE(ProductCurrency, Product)

  Currency* _currency = nullptr;
  int _giveAmount = 1;
  void Fields(eng::FieldVisitor& v) {
    v("_currency", _currency);
    v("_giveAmount", _giveAmount);
  }

  bool Buy(bool giveForFree) override;
  int GetGiveAmount() const { return _giveAmount; }
};
