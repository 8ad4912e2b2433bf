#pragma once
// Previews the next ladder step in the reward-icon row on the same object (multiplier 1; no row at
// the last step): while enabled, on enable and after every claim of ladder rewards.
#include "engine/core/Component.h"

class RewardLadder;

class NextLadderReward : public eng::Component {
  ENG_TYPE(NextLadderReward, eng::Component)

  RewardLadder* ladder = nullptr;
  void Fields(eng::FieldVisitor& v);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();
};
