/*
 * Shows the offer only for a completed and rewarded mission, so it stays hidden without an active
 * one, and asks the manager for a new mission on request.
 */
#include "game/progression/missions/MissionsUnlockWithAd.h"

#include "game/progression/missions/Mission.h"
#include "game/progression/missions/MissionManager.h"

void MissionsUnlockWithAd::EvaluateShowHide() {
  const bool done = activeMission && activeMission->IsCompleted() && activeMission->WasRewarded();
  if (_container) _container->SetActive(done);
}

void MissionsUnlockWithAd::ResetMissionsFromAds() {
  if (MissionManager* manager = MissionManager::script()) manager->OpenUpNewMission();
}
