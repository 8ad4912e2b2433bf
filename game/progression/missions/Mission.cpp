/*
 * Turns the completion events of single objectives into events of the whole mission. Activate
 * hooks OnObjectiveCompleted to each objective before starting it, and DeActivate undoes both; the
 * active flag makes a repeated call do nothing, so handlers are not added twice. Completion is
 * worked out afresh from the objectives on each call, while the rewarded flag is kept in the
 * preferences.
 */
#include "game/progression/missions/Mission.h"

#include "engine/storage/Prefs.h"
#include "game/progression/missions/MissionObjective.h"

bool Mission::WasRewarded() {
  return eng::Prefs::GetInt(MissionObjective::SAVE_PREFIX + id + "_rewarded", 0) == 1;
}

void Mission::SetWasRewarded(bool value) {
  eng::Prefs::SetInt(MissionObjective::SAVE_PREFIX + id + "_rewarded", value ? 1 : 0);
}

void Mission::Activate() {
  if (active) return;
  active = true;
  for (MissionObjective* objective : objectives) {
    if (!objective) continue;
    objective->Completed.Add(this, &Mission::OnObjectiveCompleted);
    objective->Activate();
  }
}

void Mission::DeActivate() {
  if (!active) return;
  active = false;
  for (MissionObjective* objective : objectives) {
    if (!objective) continue;
    objective->Completed.Remove(this, &Mission::OnObjectiveCompleted);
    objective->DeActivate();
  }
}

bool Mission::IsCompleted() {
  // Unset entries are passed over, so they do not hold the mission back.
  for (MissionObjective* objective : objectives)
    if (objective && !objective->IsCompleted()) return false;
  return true;
}

void Mission::ClearProgress() {
  for (MissionObjective* objective : objectives)
    if (objective) objective->ClearProgress();
  SetWasRewarded(false);
}

MissionObjective* Mission::GetObjectiveAtIndex(int index) const {
  return index >= 0 && index < NumberOfObjectives() ? objectives[static_cast<size_t>(index)] : nullptr;
}

void Mission::OnObjectiveCompleted(MissionObjective* objective) {
  // Listeners hear of the objective first and of the mission second, so the last objective raises
  // both events in that order.
  ObjectiveCompleted.Invoke(objective);
  if (IsCompleted()) Completed.Invoke();
}
