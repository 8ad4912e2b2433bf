/*
 * Computes a value that grows by a fixed amount per step, and takes the price from the product.
 */
#include "game/progression/UpgradeIntEndless.h"

#include <algorithm>
#include <cstdint>

#include "game/framework/CountedObject.h"
#include "game/framework/Product.h"

void UpgradeIntEndless::Fields(eng::FieldVisitor& v) {
  v("product", product);
  v("baseValue", baseValue);
  v("stepValue", stepValue);
}

int UpgradeIntEndless::GetValue() {
  // Multiplied in 64 bits: 50 x 50000000 is 2500000000, beyond an int, and is clamped before the
  // addition. With the defaults, step 3 gives 100 + 150 = 250.
  const int64_t scaled = static_cast<int64_t>(stepValue) * CurrStep();
  const int64_t clamped =
      std::clamp<int64_t>(scaled, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return CountedObject::SaturatingAdd(baseValue, static_cast<int>(clamped));
}

Price* UpgradeIntEndless::GetPrice() {
  return product && product->purchaseInfo ? &product->purchaseInfo->GetPrice() : nullptr;
}
