#pragma once
// The coins booster: while any use is held, every coin picked up is worth `multiplier` times as
// much, however many uses are held. Nothing spends its uses.
#include "game/economy/boosters/Booster.h"

class BoosterCoins : public Booster {
  ENG_TYPE(BoosterCoins, Booster)

  int multiplier = 3;
  void Fields(eng::FieldVisitor& v) { v("multiplier", multiplier); }

  // multiplier while in use, else 1.
  int GetCoinMultiplier() const;
};
