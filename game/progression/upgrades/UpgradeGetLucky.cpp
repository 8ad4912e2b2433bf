/*
 * Extends the float upgrade's content checks with a range check on each step's value.
 */
#include "game/progression/upgrades/UpgradeGetLucky.h"

#include <string>

void UpgradeGetLucky::ValidateContent(eng::ContentIssues& issues) {
  UpgradeFloat::ValidateContent(issues);
  for (size_t i = 0; i < steps.size(); ++i) {
    const float value = steps[i].value;
    // Written as a negated range so that NaN, which fails both comparisons, is reported too.
    if (!(value >= 0 && value <= 1))
      issues.Report("steps[" + std::to_string(i) + "].value",
                    "expected a chance from 0 to 1; " + std::to_string(value) + " is not");
  }
}
