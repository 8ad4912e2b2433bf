#pragma once
// An endless upgrade with an integer value: baseValue + stepValue x step. Its next step is bought
// through its product, whose purchase rule prices it.
#include <limits>

#include "game/progression/UpgradeBrumlo.h"

class Product;

class UpgradeIntEndless : public UpgradeBrumlo {
  ENG_TYPE(UpgradeIntEndless, UpgradeBrumlo)

  Product* product = nullptr;
  int baseValue = 100;
  int stepValue = 50;
  void Fields(eng::FieldVisitor& v);

  // Endless: the largest 32-bit integer, so the step can reach one less.
  int GetTotalSteps() override { return std::numeric_limits<int>::max(); }
  // baseValue + stepValue x CurrStep, saturating at the 32-bit limits.
  int GetValue();
  // The price of the product's purchase rule; nullptr without a product or rule.
  Price* GetPrice() override;
};
