/*
 * Passes from the eighth try on, since 7 itself fails; without data it does not hold.
 */
#include "game/ui/overlays/resolver/ConditionCanSkipWorld.h"

#include "game/progression/venue/VenueProgressData.h"

bool ConditionCanSkipWorld::MeetsCondition() {
  return data && data->TriesInCurrentWorld() > 7;
}
