/*
 * Checks the real running time against an open interval: with min 60 and max 300, exactly 60 or
 * 300 fails.
 */
#include "game/ui/overlays/resolver/ConditionSessionLength.h"

#include "engine/core/Time.h"

bool ConditionSessionLength::MeetsCondition() {
  const float seconds = eng::Time::realtimeSinceStartup();
  return static_cast<float>(min) < seconds && seconds < static_cast<float>(max);
}
