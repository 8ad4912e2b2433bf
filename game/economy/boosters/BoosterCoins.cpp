/*
 * Falls back to 1, which leaves a coin's worth unchanged when multiplied.
 */
#include "game/economy/boosters/BoosterCoins.h"

int BoosterCoins::GetCoinMultiplier() const {
  return IsInUse() ? multiplier : 1;
}
