#pragma once
// An upgrade with a finite list of authored steps, each with its product and float value. The
// stored step indexes `steps`, so it stays below their count.
#include <vector>

#include "game/progression/upgrades/UpgradeBrumlo.h"
#include "game/progression/upgrades/UpgradeStepFloat.h"

class UpgradeFloat : public UpgradeBrumlo {
  ENG_TYPE(UpgradeFloat, UpgradeBrumlo)

  std::vector<UpgradeStepFloat> steps;
  void Fields(eng::FieldVisitor& v) { v("steps", steps); }

  int GetTotalSteps() override { return static_cast<int>(steps.size()); }
  // The current step; nullptr without steps.
  UpgradeStepFloat* GetStep();
  // The step after the current one; nullptr at the last.
  UpgradeStepFloat* GetNextStep();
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
