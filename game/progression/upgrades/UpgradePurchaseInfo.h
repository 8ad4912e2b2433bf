#pragma once
// The purchase rule that prices the next step of an endless upgrade: baseAmount + stepAmount x the
// upgrade's current step, rounded to the nearest integer (a half to the even neighbour) and held
// at the 32-bit limit. The currency is authored in `_basePrize`; its cost is computed from the
// upgrade's step whenever it is read, so reading the price never writes anything.
#include "game/economy/PurchaseInfo.h"

class UpgradeIntEndless;

class UpgradePurchaseInfo;

// The price of the next step: its cost follows the rule's upgrade (the authored amount is unused).
class UpgradeStepPrice : public Price {
 public:
  const UpgradePurchaseInfo* rule = nullptr;
  int GetCostAmount() const override;
};

class UpgradePurchaseInfo : public PurchaseInfo {
  ENG_TYPE(UpgradePurchaseInfo, PurchaseInfo)

  UpgradePurchaseInfo() { _basePrize.rule = this; }
  UpgradePurchaseInfo(const UpgradePurchaseInfo&) = delete;
  UpgradePurchaseInfo& operator=(const UpgradePurchaseInfo&) = delete;

  UpgradeStepPrice _basePrize;
  UpgradeIntEndless* upgrade = nullptr;  // without one, the price is baseAmount
  float baseAmount = 500;
  float stepAmount = 500;
  void Fields(eng::FieldVisitor& v) {
    v("_basePrize", _basePrize);
    v("upgrade", upgrade);
    v("baseAmount", baseAmount);
    v("stepAmount", stepAmount);
  }

  // `_basePrize` itself; a getter: nothing is written.
  Price& GetPrice() override { return _basePrize; }
  // round(baseAmount + stepAmount x the upgrade's step), held to the 32-bit range.
  int GetStepCost() const;
};
