#pragma once
// A finite upgrade's step with a float value.
#include <string>

#include "game/progression/upgrades/UpgradeStep.h"

struct UpgradeStepFloat : UpgradeStep {
  float value = 0;
  void Fields(eng::FieldVisitor& v) {
    UpgradeStep::Fields(v);
    v("value", value);
  }
  std::string GetDescriptionText() const { return ""; }
};
