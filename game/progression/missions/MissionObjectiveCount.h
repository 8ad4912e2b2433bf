#pragma once
// Counts the statistic's rises: every change whose delta, truncated toward zero, is 1 or more adds
// that delta (with no cap). Completed at amountToComplete.
#include "game/progression/missions/MissionObjective.h"

class MissionObjectiveCount : public MissionObjective {
  ENG_TYPE(MissionObjectiveCount, MissionObjective)

  int amountToComplete = 10;
  void Fields(eng::FieldVisitor& v) { v("amountToComplete", amountToComplete); }

  float GetObjectiveProgress() override;
  void OnStatChange() override;
  bool IsCompleted() override { return Amount() >= amountToComplete; }
  // Amount + " / " + amountToComplete.
  std::string GetProgressText() override;

 protected:
  std::string ObjectiveValueText() override { return std::to_string(amountToComplete); }
};
