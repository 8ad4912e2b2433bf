/*
 * Reads value, product and price from the step that CurrStep() selects, so moving the stored step
 * changes all three together. GetPrice builds on GetProduct, which builds on GetStep, and a
 * missing link anywhere in that chain comes out as nullptr.
 */
#include "game/progression/upgrades/UpgradeFloat.h"

#include <algorithm>
#include <string>

#include "game/economy/Product.h"
#include "game/economy/ProductUpgrade.h"

void UpgradeFloat::OnCreate() {
  UpgradeBrumlo::OnCreate();
  // Only an empty link is filled; a product already tied to another upgrade keeps it, and
  // ValidateContent reports the clash.
  for (UpgradeStepFloat& step : steps)
    if (auto* sells = dynamic_cast<ProductUpgrade*>(step.product); sells && !sells->_upgrade)
      sells->_upgrade = this;
}

void UpgradeFloat::ValidateContent(eng::ContentIssues& issues) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string field = "steps[" + std::to_string(i) + "].product";
    Product* product = steps[i].product;
    // With three steps, steps 0 and 1 need a product and step 2 must have none.
    if (product && i + 1 == steps.size()) {
      issues.Report(field, "expected no product on the last step: nothing follows it to buy");
      continue;
    }
    if (!product) {
      if (i + 1 < steps.size()) issues.Report(field, "expected a product: it buys the next step");
      continue;
    }
    if (!product->purchaseInfo) issues.Report(field, "expected a product with a purchase rule; " + product->name + " has none");
    if (auto* sells = dynamic_cast<ProductUpgrade*>(product); sells && sells->_upgrade && sells->_upgrade != this)
      issues.Report(field, "expected a product that sells this upgrade; " + product->name + " sells " +
                               sells->_upgrade->name);
  }
}

UpgradeStepFloat* UpgradeFloat::GetStep() {
  if (steps.empty()) return nullptr;
  // Needs CurrStep() to lie between 0 and steps.size() - 1; only the empty list is handled
  // separately.
  return &steps[static_cast<size_t>(CurrStep())];
}

UpgradeStepFloat* UpgradeFloat::GetNextStep() {
  // With three steps, current step 1 gives steps[2], while current step 2 gives index 3 and so
  // nullptr.
  const size_t next = static_cast<size_t>(CurrStep()) + 1;
  return next < steps.size() ? &steps[next] : nullptr;
}

float UpgradeFloat::GetValue() {
  const UpgradeStepFloat* step = GetStep();
  const float min = GetMinValue();
  return step && step->value > min ? step->value : min;  // NaN reads as the minimum
}

Product* UpgradeFloat::GetProduct() {
  UpgradeStepFloat* step = GetStep();
  return step ? step->product : nullptr;
}

Price* UpgradeFloat::GetPrice() {
  Product* product = GetProduct();
  return product && product->purchaseInfo ? &product->purchaseInfo->GetPrice() : nullptr;
}

void UpgradeFloat::Validate() {
  UpgradeBrumlo::Validate();
  // A NaN value fails the comparison and stays in the list; GetValue turns it into the minimum
  // when read.
  const float min = GetMinValue();
  for (UpgradeStepFloat& s : steps)
    if (s.value < min) s.value = min;
}
