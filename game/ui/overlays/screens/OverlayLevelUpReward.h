#pragma once
// The level-up reward: presents the rewards of the ladder's unclaimed level, one step per reward
// added a frame apart, and claims the level when the last step ends, once; then it closes, however
// soon that is after opening. Closing raises the ladder's LevelUpComplete.
#include "engine/core/Routine.h"
#include "game/ui/overlays/OverlayAnimated.h"
#include "game/ui/overlays/screens/RewardScreenSteps.h"

class RewardLadder;

class OverlayLevelUpReward : public OverlayAnimated {
  ENG_TYPE(OverlayLevelUpReward, OverlayAnimated)

  RewardLadder* _rewardLadder = nullptr;

  void Fields(eng::FieldVisitor& v);

  void Open() override;
  void Close() override;
  void OnDestroy() override;
  void OnSequenceEnd();
  bool HasClaimed() const { return _claimed; }

  RewardScreenSteps _steps;

 private:
  bool _claimed = false;
  bool _closing = false;
};
