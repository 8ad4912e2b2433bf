/*
 * Looks up the active mission at each test, so a change of mission is noticed; no manager or no
 * mission fails.
 */
#include "game/ui/overlays/resolver/ConditionMissionComplete.h"

#include "game/progression/missions/Mission.h"
#include "game/progression/missions/MissionManager.h"

bool ConditionMissionComplete::MeetsCondition() {
  MissionManager* manager = MissionManager::script();
  Mission* mission = manager ? manager->GetActiveMission() : nullptr;
  // WasRewarded keeps a paid mission from qualifying again.
  return mission && mission->IsCompleted() && !mission->WasRewarded();
}
