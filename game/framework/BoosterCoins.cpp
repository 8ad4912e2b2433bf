/*
 * Gives the booster's multiplier while it is in use and a neutral 1 otherwise, so a caller can
 * multiply unconditionally.
 */
#include "game/framework/BoosterCoins.h"

int BoosterCoins::GetCoinMultiplier() const {
  return IsInUse() ? multiplier : 1;
}
