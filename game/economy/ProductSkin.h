#pragma once
// Sells a skin: the purchase collects it.
#include "game/economy/Product.h"

class Skin;

class ProductSkin : public Product {
  ENG_TYPE(ProductSkin, Product)

  Skin* _skin = nullptr;
  void Fields(eng::FieldVisitor& v);

  bool Buy(bool giveForFree) override;
  Skin* GetSkin() const { return _skin; }
};
