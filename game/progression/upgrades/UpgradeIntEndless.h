#pragma once
// An endless upgrade with an integer value: baseValue + stepValue x step. Its next step is bought
// through its product, whose purchase rule prices it. Content links the upgrade to its product
// only (the reverse link would be a reference cycle): when loaded, the upgrade fills in an empty
// upgrade of its upgrade product and of that product's upgrade purchase rule.
#include <limits>

#include "engine/assets/ContentValidation.h"
#include "game/progression/upgrades/UpgradeBrumlo.h"

class Product;

class UpgradeIntEndless : public UpgradeBrumlo, public eng::ContentValidated {
  ENG_TYPE(UpgradeIntEndless, UpgradeBrumlo)

  Product* product = nullptr;
  int baseValue = 100;
  int stepValue = 50;
  void Fields(eng::FieldVisitor& v);
  void OnCreate() override;
  // A product (or its rule) that names another upgrade is an authoring fault.
  void ValidateContent(eng::ContentIssues& issues) override;

  // Endless: the largest 32-bit integer, so the step can reach one less.
  int GetTotalSteps() override { return std::numeric_limits<int>::max(); }
  // baseValue + stepValue x CurrStep, saturating at the 32-bit limits.
  int GetValue();
  Product* GetProduct() override { return product; }
  // The price of the product's purchase rule; nullptr without a product or rule.
  Price* GetPrice() override;
};
