/*
 * Formats the amount it is given, not the stored one: 7.5 reads "7.50s".
 */
#include "game/modes/StatHighNumber.h"

#include <cstdio>

std::string StatHighNumber::GetAmountWellFormattedWithMultiplier(float useAmount, float) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2fs", static_cast<double>(useAmount));
  return buf;
}
