/*
 * Walks the configured statistics once at creation, skipping null entries.
 */
#include "game/modes/LevelStats.h"

void LevelStats::OnCreate() {
  for (Stat* stat : statsToResetUponStart)
    if (stat) stat->Reset();
}
