/*
 * Compares inclusively: with a threshold of 5, 5 segments pass and 4 fail; missing data fails too.
 */
#include "game/ui/overlays/resolver/ConditionClearedLevelsInLastRunBiggerThan.h"

#include "game/progression/venue/VenueProgressData.h"

bool ConditionClearedLevelsInLastRunBiggerThan::MeetsCondition() {
  return data && data->SegmentsInLastRun() >= validIfEqualToOrHightThanX;
}
