#pragma once
// The completed daily mission's reward: presents the reward of the streak's current day in one
// step (the mission gain animation, which grants it through the mission manager), then closes.
// The mission and reward are taken when it opens.
#include "engine/core/Routine.h"
#include "game/ui/overlays/OverlayAnimated.h"
#include "game/ui/overlays/screens/RewardScreenSteps.h"

class Mission;
class MissionData;
class Reward;

class OverlayMissionComplete : public OverlayAnimated {
  ENG_TYPE(OverlayMissionComplete, OverlayAnimated)

  MissionData* _missionController = nullptr;
  Reward* _reward = nullptr;
  Mission* _mission = nullptr;

  void Fields(eng::FieldVisitor& v);

  void Open() override;
  void OnDestroy() override;
  void OnSequenceEnd();

  RewardScreenSteps _steps;

 private:
  eng::Routine AddStepThenStart();
  bool _ended = false;
};
