/*
 * Completes an objective as soon as one play change passes GetStatus. The amount serves as a
 * yes-or-no mark, going from 0 to 1, and subclasses can swap the test while keeping this flow.
 */
#include "game/progression/missions/MissionObjectiveStatLowerThan.h"

#include <sstream>

#include "game/economy/CountedObject.h"
#include "game/modes/Stat.h"

void MissionObjectiveStatLowerThan::OnStatChange() {
  if (WasCompleted() || !IsPlayChange() || !GetStatus()) return;
  SetAmount(CountedObject::SaturatingAdd(Amount(), 1));
  Progress.Invoke();
  if (IsCompleted()) ObjectiveCompleted();
}

bool MissionObjectiveStatLowerThan::GetStatus() {
  return stat && stat->Amount() < completionNumber;
}

std::string MissionObjectiveStatLowerThan::ObjectiveValueText() {
  std::ostringstream text;
  // The classic locale keeps the decimal point a dot and adds no digit grouping; 10 is written as
  // "10" and 2.5 as "2.5".
  text.imbue(std::locale::classic());
  text << completionNumber;
  return text.str();
}
