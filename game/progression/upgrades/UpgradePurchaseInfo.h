#pragma once
// The purchase rule that prices the next step of an endless upgrade: baseAmount + stepAmount x the
// upgrade's current step, rounded to the nearest integer (a half to the even neighbour) and held
// at the 32-bit limit. The currency is authored in `_basePrize`; its amount is rewritten on every
// GetPrice.
#include "game/economy/PurchaseInfo.h"

class UpgradeIntEndless;

class UpgradePurchaseInfo : public PurchaseInfo {
  ENG_TYPE(UpgradePurchaseInfo, PurchaseInfo)

  Price _basePrize;
  UpgradeIntEndless* upgrade = nullptr;  // without one, the price is baseAmount
  float baseAmount = 500;
  float stepAmount = 500;
  void Fields(eng::FieldVisitor& v) {
    v("_basePrize", _basePrize);
    v("upgrade", upgrade);
    v("baseAmount", baseAmount);
    v("stepAmount", stepAmount);
  }

  // Writes the amount through Price::SetAmount only when it changed (so OnAmountUpdate tells of a
  // new price, and a handler may read the price again without raising it anew), and returns
  // `_basePrize` itself.
  Price& GetPrice() override;
};
