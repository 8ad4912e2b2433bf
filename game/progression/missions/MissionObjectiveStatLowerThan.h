#pragma once
// Completed by the first change of play that leaves the statistic below completionNumber (the
// change raised by a reset of the statistic at a scene's start does not count).
#include "game/progression/missions/MissionObjective.h"

class MissionObjectiveStatLowerThan : public MissionObjective {
  ENG_TYPE(MissionObjectiveStatLowerThan, MissionObjective)

  float completionNumber = 10;
  void Fields(eng::FieldVisitor& v) { v("completionNumber", completionNumber); }

  float GetObjectiveProgress() override { return IsCompleted() ? 1.0f : 0.0f; }
  void OnStatChange() override;
  bool IsCompleted() override { return Amount() > 0; }
  // Amount + " / 1".
  std::string GetProgressText() override { return std::to_string(Amount()) + " / 1"; }
  // The statistic's amount passes the kind's test.
  virtual bool GetStatus();

 protected:
  std::string ObjectiveValueText() override;
};
