#pragma once
// Completed by the first change of play that leaves the statistic at or above completionNumber.
#include "game/progression/missions/MissionObjectiveStatLowerThan.h"

class MissionObjectiveStatHigherThan : public MissionObjectiveStatLowerThan {
  ENG_TYPE(MissionObjectiveStatHigherThan, MissionObjectiveStatLowerThan)

  bool GetStatus() override;
};
