/*
 * Clones a template row for each objective of the active mission. Enabling subscribes to the
 * manager's new-mission event and builds the rows without a reveal, while the event rebuilds them
 * with one. Disabling only unsubscribes; the rows stay until the next build replaces them.
 */
#include "game/progression/missions/MissionsUI.h"

#include "engine/core/Engine.h"
#include "game/progression/missions/Mission.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/MissionObjectiveUI.h"

void MissionsUI::OnEnable() {
  if (MissionManager* manager = MissionManager::script()) manager->NewMission.Add(this, &MissionsUI::OnNewMission);
  CreateObjectives(false);
}

void MissionsUI::OnDisable() {
  if (!MissionManager::HasInstance()) return;
  if (MissionManager* manager = MissionManager::script()) manager->NewMission.Remove(this, &MissionsUI::OnNewMission);
}

void MissionsUI::CreateObjectives(bool wasNew) {
  // The old rows go at once, before new ones are made, so the two sets never share the layout.
  for (const auto& row : _activeObjectives)
    if (MissionObjectiveUI* r = row.Get()) eng::DestroyImmediate(&r->gameObject());
  _activeObjectives.clear();
  MissionObjectiveUI* templ = _objectiveTemplate.Get();
  MissionManager* manager = MissionManager::script();
  Mission* mission = manager ? manager->GetActiveMission() : nullptr;
  if (!templ || !mission) return;
  // Copies of an inactive template start inactive, so each row has its objective before it is
  // switched on.
  templ->gameObject().SetActive(false);
  for (MissionObjective* objective : mission->objectives) {
    if (!objective) continue;
    eng::GameObject* copy = eng::Instantiate(templ->gameObject(), templ->transform().parent(), false);
    auto* row = copy->GetComponent<MissionObjectiveUI>();
    row->SetObjective(objective);
    copy->SetActive(true);
    _activeObjectives.emplace_back(row);
    // Played after activation, so the clip starts on an active row.
    if (wasNew) row->PlayMissionReveal();
  }
}

std::vector<MissionObjectiveUI*> MissionsUI::Rows() const {
  std::vector<MissionObjectiveUI*> rows;
  for (const auto& row : _activeObjectives)
    if (MissionObjectiveUI* r = row.Get()) rows.push_back(r);
  return rows;
}
