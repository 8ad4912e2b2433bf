/*
 * Detects an update by comparing a stored version with the running one; all three methods use the
 * same preference key.
 */
#include "game/ui/overlays/resolver/ConditionNewThisUpdate.h"

#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"

void ConditionNewThisUpdate::OnCreate() {
  // Written only when absent, since overwriting it here would erase the old version before
  // MeetsCondition could compare it.
  if (!eng::Prefs::HasKey(GetSaveId(SAVE_PREFIX))) eng::Prefs::SetString(GetSaveId(SAVE_PREFIX), eng::Platform::appVersion());
}

bool ConditionNewThisUpdate::MeetsCondition() {
  const std::string& current = eng::Platform::appVersion();
  // A missing key falls back to the current version and fails; a downgrade passes like an upgrade.
  return eng::Prefs::GetString(GetSaveId(SAVE_PREFIX), current) != current;
}

void ConditionNewThisUpdate::Picked() {
  eng::Prefs::SetString(GetSaveId(SAVE_PREFIX), eng::Platform::appVersion());
}
