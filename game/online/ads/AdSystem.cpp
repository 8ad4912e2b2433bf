/*
 * Runs the manager's own initialisation before raising the stored session count, which stays at
 * the largest int once it gets there.
 */
#include "game/online/ads/AdSystem.h"

#include <limits>

#include "engine/storage/Prefs.h"

void AdSystem::SetUserData() {
  const int session = eng::Prefs::GetInt(SESSION_KEY, 0);
  eng::Prefs::SetInt(SESSION_KEY, session < std::numeric_limits<int>::max() ? session + 1 : session);
}

void AdSystem::InitManager() {
  Manager::InitManager();
  SetUserData();
}
