/*
 * Checks the stored try count against exclusive bounds: min 2 and max 5 admit 3 and 4.
 */
#include "game/ui/overlays/resolver/ConditionTries.h"

#include "game/ui/overlays/resolver/OverlayResolver.h"

bool ConditionTries::MeetsCondition() {
  const int tries = OverlayResolver::GetTryNumber();
  return min < tries && tries < max;
}
