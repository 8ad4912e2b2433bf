/*
 * Replaces just the inherited test: with completionNumber 10, an amount of 10 passes and 9.5 does
 * not.
 */
#include "game/progression/missions/MissionObjectiveStatHigherThan.h"

#include "game/modes/Stat.h"

bool MissionObjectiveStatHigherThan::GetStatus() {
  return stat && stat->Amount() >= completionNumber;
}
