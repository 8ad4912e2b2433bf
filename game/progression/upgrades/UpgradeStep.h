#pragma once
// One authored step of a finite upgrade: the product that buys it.
#include "engine/core/Reflection.h"

#include "game/economy/Product.h"

struct UpgradeStep {
  Product* product = nullptr;
  void Fields(eng::FieldVisitor& v) { v("product", product); }
};
