#include "game/progression/upgrades/UpgradePurchaseInfo.h"

#include <cmath>
#include <limits>

#include "game/progression/upgrades/UpgradeIntEndless.h"

int UpgradeStepPrice::GetCostAmount() const {
  return rule ? rule->GetStepCost() : _amount;
}

int UpgradePurchaseInfo::GetStepCost() const {
  const double step = upgrade ? upgrade->CurrStep() : 0;
  // In double: a step near the 32-bit limit times the step amount does not fit a float's mantissa.
  // nearbyint in the default rounding mode sends halves to the even neighbour.
  const double amount =
      std::nearbyint(static_cast<double>(baseAmount) + static_cast<double>(stepAmount) * step);
  constexpr double MAX = std::numeric_limits<int>::max();
  constexpr double MIN = std::numeric_limits<int>::min();
  return std::isnan(amount) ? 0
                            : static_cast<int>(amount > MAX   ? MAX
                                               : amount < MIN ? MIN
                                                              : amount);
}
