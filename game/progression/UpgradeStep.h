#pragma once
// One authored step of a finite upgrade: the product that buys it.
#include "engine/core/Reflection.h"

class Product;

struct UpgradeStep {
  Product* product = nullptr;
  void Fields(eng::FieldVisitor& v) { v("product", product); }
};
