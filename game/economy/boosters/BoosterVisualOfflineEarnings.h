#pragma once
// The offline-earnings booster's visual: its counted object holds a percentage, shown as the number
// followed by "%" (20%). No reaction to spent uses.
#include "game/economy/boosters/BoosterVisualCount.h"

class BoosterVisualOfflineEarnings : public BoosterVisualCount {
  ENG_TYPE(BoosterVisualOfflineEarnings, BoosterVisualCount)

  std::string CountText(int count) const override { return std::to_string(count) + "%"; }
};
