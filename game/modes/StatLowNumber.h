#pragma once
// A statistic that tracks a minimum (the fastest level). Its reset starts a new record in memory:
// the highest finite float, nothing stored, no Change. Shown as a time like StatHighNumber.
#include <limits>

#include "game/modes/StatHighNumber.h"

class StatLowNumber : public StatHighNumber {
  ENG_TYPE(StatLowNumber, StatHighNumber)

  void Reset() override { amount = std::numeric_limits<float>::max(); }
  bool IsShowAble() override { return amount != std::numeric_limits<float>::max(); }
};
