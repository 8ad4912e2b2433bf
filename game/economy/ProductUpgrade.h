#pragma once
// Sells one step of an upgrade (when the upgrade allows it).
#include "game/economy/Product.h"

class UpgradeBrumlo;

class ProductUpgrade : public Product {
  ENG_TYPE(ProductUpgrade, Product)

  UpgradeBrumlo* _upgrade = nullptr;
  void Fields(eng::FieldVisitor& v);

  bool Buy(bool giveForFree) override;
};
