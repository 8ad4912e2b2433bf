#pragma once
// An upgrade with a finite list of authored steps, each with its product and float value. The
// stored step indexes `steps`, so it stays below their count. The current step's value is what the
// upgrade gives; its product buys the next step (the last step's product is never sold). Content
// links each step to its product only: when loaded, the upgrade fills in an empty upgrade of every
// step's upgrade product.
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "game/progression/upgrades/UpgradeBrumlo.h"
#include "game/progression/upgrades/UpgradeStepFloat.h"

class UpgradeFloat : public UpgradeBrumlo, public eng::ContentValidated {
  ENG_TYPE(UpgradeFloat, UpgradeBrumlo)

  std::vector<UpgradeStepFloat> steps;
  void Fields(eng::FieldVisitor& v) { v("steps", steps); }
  void OnCreate() override;
  // A step before the last without a product, a product on the last step, or a product that
  // sells another upgrade, is an authoring fault.
  void ValidateContent(eng::ContentIssues& issues) override;

  int GetTotalSteps() override { return static_cast<int>(steps.size()); }
  // The current step; nullptr without steps.
  UpgradeStepFloat* GetStep();
  // The step after the current one; nullptr at the last.
  UpgradeStepFloat* GetNextStep();
  // The current step's value, at least GetMinValue(); GetMinValue() without steps.
  float GetValue();
  // The current step's product; nullptr without a step.
  Product* GetProduct() override;
  // The price of the current step's product's purchase rule; nullptr without a step, product or rule.
  Price* GetPrice() override;
  virtual float GetMinValue() { return 0; }

  // The base validation, then every step value below GetMinValue() is raised to it.
  void Validate() override;
  void ValidatedAddStep() override { steps.emplace_back(); }
  void ValidatedRemoveStep() override {
    if (!steps.empty()) steps.pop_back();
  }
};
