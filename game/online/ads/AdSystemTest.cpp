/*
 * Logs its start and leaves the rest to AdSystem, since its ads come from fields.
 */
#include "game/online/ads/AdSystemTest.h"

void AdSystemTest::InitManager() {
  Log("Initialized AdSystemTest");
  AdSystem::InitManager();
}
