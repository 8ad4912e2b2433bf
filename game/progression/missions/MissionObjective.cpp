/*
 * Connects an objective to its statistic and stores its progress. A change arrives at StatChanged,
 * which calls the virtual OnStatChange; the subclass decides whether it counts, writes the amount
 * and calls ObjectiveCompleted when done. Keys are built from the id alone, so two objectives with
 * the same id would share their progress. The methods here that log an error are placeholders a
 * subclass has to override.
 */
#include "game/progression/missions/MissionObjective.h"

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/storage/Prefs.h"
#include "game/framework/utils/StringUtils.h"
#include "game/modes/Stat.h"

void MissionObjective::Fields(eng::FieldVisitor& v) {
  v("id", id);
  v("stat", stat);
  v("objectiveText", objectiveText);
  v("objectiveIcon", objectiveIcon);
}

int MissionObjective::Amount() {
  return eng::Prefs::GetInt(SAVE_PREFIX + id + "_amount", 0);
}

void MissionObjective::SetAmount(int amount) {
  eng::Prefs::SetInt(SAVE_PREFIX + id + "_amount", amount);
}

bool MissionObjective::WasCompleted() {
  return eng::Prefs::GetInt(SAVE_PREFIX + id + "_completed", 0) == 1;
}

void MissionObjective::SetWasCompleted(bool value) {
  eng::Prefs::SetInt(SAVE_PREFIX + id + "_completed", value ? 1 : 0);
}

void MissionObjective::Activate() {
  // An objective without a statistic stays inactive, so it can be activated later once one is set.
  if (_active || !stat) return;
  _active = true;
  stat->Change.Add(this, &MissionObjective::StatChanged);
}

void MissionObjective::DeActivate() {
  if (!_active) return;
  _active = false;
  if (stat) stat->Change.Remove(this, &MissionObjective::StatChanged);
}

void MissionObjective::ClearProgress() {
  // Both values have to go: subclasses judge completion by the amount, but a completed flag left
  // set would make them ignore further changes. No event is raised, so listeners are not told.
  SetAmount(0);
  SetWasCompleted(false);
}

std::string MissionObjective::GetObjectiveText() {
  const eng::Localization* service = eng::Localization::TryCurrent();
  const std::string translated = service ? service->GetTranslation(objectiveText) : std::string();
  // An empty translation stays empty after the replacement, so the check below covers a missing
  // service as well.
  const std::string text = Tarnwick::Utils::StringUtils::ReplaceAll(translated, "[VALUE]", ObjectiveValueText());
  return text.empty() ? MISSING_TRANSLATION : text;
}

float MissionObjective::GetObjectiveProgress() {
  eng::Debug::LogError("override this function!");
  return 0;
}

void MissionObjective::OnStatChange() {
  eng::Debug::LogError("override this function!");
}

bool MissionObjective::IsCompleted() {
  eng::Debug::LogError("override this function!");
  // A mission holding an objective that does not override this cannot be completed.
  return false;
}

void MissionObjective::ObjectiveCompleted() {
  if (WasCompleted()) return;
  // The flag is stored before the event, so handlers already see it, and one that leads back here
  // stops at the check above.
  SetWasCompleted(true);
  Completed.Invoke(this);
}

std::string MissionObjective::GetProgressText() {
  eng::Debug::LogError("override this function");
  return {};
}

bool MissionObjective::IsPlayChange() const {
  return stat && !stat->IsResetting();
}
