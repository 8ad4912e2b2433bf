/*
 * Keeps one handler on the active mission's Completed event and moves it when the manager raises
 * NewMission. EvaluateShowHide runs on enabling and after each switch, also when there is no
 * active mission, so an override must cope with a null activeMission.
 */
#include "game/progression/missions/MissionConnection.h"

#include "game/progression/missions/Mission.h"
#include "game/progression/missions/MissionManager.h"

void MissionConnection::OnEnable() {
  MissionManager* manager = MissionManager::script();
  if (!manager) return;
  manager->NewMission.Add(this, &MissionConnection::OnNewMission);
  activeMission = manager->GetActiveMission();
  if (activeMission) activeMission->Completed.Add(this, &MissionConnection::OnMissionCompleted);
  EvaluateShowHide();
}

void MissionConnection::OnDisable() {
  if (!MissionManager::HasInstance()) return;
  if (MissionManager* manager = MissionManager::script())
    manager->NewMission.Remove(this, &MissionConnection::OnNewMission);
  if (activeMission) activeMission->Completed.Remove(this, &MissionConnection::OnMissionCompleted);
}

void MissionConnection::OnNewMission() {
  // The old mission is left before the new one is joined: when a list of one mission starts the
  // same mission again, one handler remains instead of two.
  if (activeMission) activeMission->Completed.Remove(this, &MissionConnection::OnMissionCompleted);
  MissionManager* manager = MissionManager::script();
  activeMission = manager ? manager->GetActiveMission() : nullptr;
  if (activeMission) activeMission->Completed.Add(this, &MissionConnection::OnMissionCompleted);
  EvaluateShowHide();
}
