/*
 * Uses the highest finite float to mean that no record is set.
 */
#include "game/modes/StatLowNumber.h"

void StatLowNumber::Reset() {
  amount = std::numeric_limits<float>::max();
}

bool StatLowNumber::IsShowAble() {
  return amount != std::numeric_limits<float>::max();
}
