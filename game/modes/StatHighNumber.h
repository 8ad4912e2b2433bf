#pragma once
// A statistic that tracks a maximum (the slowest level). Its reset starts a new record in memory:
// the lowest finite float, nothing stored, no Change.
#include <limits>
#include <string>

#include "game/modes/Stat.h"

class StatHighNumber : public Stat {
  ENG_TYPE(StatHighNumber, Stat)

  void Reset() override { amount = std::numeric_limits<float>::lowest(); }
  // The amount with two decimals and "s"; the multiplier is ignored.
  std::string GetAmountWellFormattedWithMultiplier(float useAmount, float useMultiplier) override;
  bool IsShowAble() override { return amount != std::numeric_limits<float>::lowest(); }
};
