#include "game/progression/upgrades/UpgradeFloat.h"

#include "game/economy/Product.h"

UpgradeStepFloat* UpgradeFloat::GetStep() {
  if (steps.empty()) return nullptr;
  return &steps[static_cast<size_t>(CurrStep())];
}

UpgradeStepFloat* UpgradeFloat::GetNextStep() {
  const size_t next = static_cast<size_t>(CurrStep()) + 1;
  return next < steps.size() ? &steps[next] : nullptr;
}

Price* UpgradeFloat::GetPrice() {
  UpgradeStepFloat* step = GetStep();
  Product* product = step ? step->product : nullptr;
  return product && product->purchaseInfo ? &product->purchaseInfo->GetPrice() : nullptr;
}

void UpgradeFloat::Validate() {
  UpgradeBrumlo::Validate();
  const float min = GetMinValue();
  for (UpgradeStepFloat& s : steps)
    if (s.value < min) s.value = min;
}
