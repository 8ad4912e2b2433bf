#pragma once
// The icon of an offline-earnings bonus: "+" + the bonus in percent (the reward's authored amount,
// whatever the multiplier) + "%".
#include "game/progression/rewards/RewardIcon.h"

class RewardIconOfflineEarning : public RewardIcon {
  ENG_TYPE(RewardIconOfflineEarning, RewardIcon)

  void OnStart() override;
};
