/*
 * Adds up the rises of a statistic until the target is reached. OnStatChange stores the new amount
 * before raising Progress, so listeners read the current count, and then reports completion; after
 * that the completed flag stops further counting.
 */
#include "game/progression/missions/MissionObjectiveCount.h"

#include <cmath>
#include <limits>

#include "game/economy/CountedObject.h"
#include "game/modes/Stat.h"

float MissionObjectiveCount::GetObjectiveProgress() {
  // A target of 0 counts as full and avoids a division by zero. The ratio is not capped: 13 of 10
  // gives 1.3.
  return amountToComplete == 0 ? 1.0f : static_cast<float>(Amount()) / static_cast<float>(amountToComplete);
}

void MissionObjectiveCount::OnStatChange() {
  if (WasCompleted() || !IsPlayChange()) return;
  const float delta = std::trunc(stat->DeltaAmount());
  // A delta of 2.7 counts as 2, while 0.9 and falls are ignored. Written as a negation so that NaN
  // is turned away too.
  if (!(delta >= 1)) return;
  // Converting a float beyond the int range is undefined, so such deltas become the largest int
  // first.
  const int step = delta >= static_cast<float>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                : static_cast<int>(delta);
  SetAmount(CountedObject::SaturatingAdd(Amount(), step));
  Progress.Invoke();
  if (IsCompleted()) ObjectiveCompleted();
}

std::string MissionObjectiveCount::GetProgressText() {
  return std::to_string(Amount()) + " / " + std::to_string(amountToComplete);
}
