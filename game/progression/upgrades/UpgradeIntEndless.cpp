/*
 * Computes the value of an upgrade without a practical last step and ties it to the product and
 * price rule that sell its next step. Creation fills the empty back links, which the rule needs to
 * read CurrStep when GetPrice's result is asked for its cost.
 */
#include "game/progression/upgrades/UpgradeIntEndless.h"

#include <algorithm>
#include <cstdint>

#include "game/economy/CountedObject.h"
#include "game/economy/Product.h"
#include "game/economy/ProductUpgrade.h"
#include "game/progression/upgrades/UpgradePurchaseInfo.h"

void UpgradeIntEndless::Fields(eng::FieldVisitor& v) {
  v("product", product);
  v("baseValue", baseValue);
  v("stepValue", stepValue);
}

void UpgradeIntEndless::OnCreate() {
  UpgradeBrumlo::OnCreate();
  // Only an empty link is filled, so an authored one, or that of the first upgrade to claim a
  // shared product, stays and ValidateContent can report the mismatch.
  if (auto* sells = dynamic_cast<ProductUpgrade*>(product); sells && !sells->_upgrade) sells->_upgrade = this;
  auto* rule = product ? dynamic_cast<UpgradePurchaseInfo*>(product->purchaseInfo) : nullptr;
  if (rule && !rule->upgrade) rule->upgrade = this;
}

void UpgradeIntEndless::ValidateContent(eng::ContentIssues& issues) {
  if (!product) return;
  if (auto* sells = dynamic_cast<ProductUpgrade*>(product);
      sells && sells->_upgrade && sells->_upgrade != this)
    issues.Report("product", "expected a product that sells this upgrade; " + product->name + " sells " +
                                 sells->_upgrade->name);
  auto* rule = dynamic_cast<UpgradePurchaseInfo*>(product->purchaseInfo);
  if (rule && rule->upgrade && rule->upgrade != this)
    issues.Report("product", "expected a purchase rule that prices this upgrade; " + rule->name + " prices " +
                                 rule->upgrade->name);
}

int UpgradeIntEndless::GetValue() {
  // Multiplied in 64 bits, as 50 x 2,147,483,646 would overflow an int; the result is clamped
  // before the saturating add. With the defaults, step 3 gives 100 + 150 = 250.
  const int64_t scaled = static_cast<int64_t>(stepValue) * CurrStep();
  const int64_t clamped =
      std::clamp<int64_t>(scaled, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return CountedObject::SaturatingAdd(baseValue, static_cast<int>(clamped));
}

Price* UpgradeIntEndless::GetPrice() {
  return product && product->purchaseInfo ? &product->purchaseInfo->GetPrice() : nullptr;
}
