/*
 * Passes each value straight to the local preference store, with no server copy or serialized form
 * in between.
 */
#include "game/sync/CloudPlayerPrefsSystemDekstop.h"

#include "engine/storage/Prefs.h"

namespace Tarnwick::CloudPlayerPrefs {

void CloudPlayerPrefsSystemDekstop::InitManager() {
  CloudPlayerPrefsSystemAbstract::InitManager();
  // Must follow the base call, which fills the globalSettings that decide on the start-up wipe.
  DispatchOnSynced();
}

void CloudPlayerPrefsSystemDekstop::DeleteAllData() {
  eng::Prefs::DeleteAll();
}

void CloudPlayerPrefsSystemDekstop::SetValue(const std::string& id, const std::string& value) {
  eng::Prefs::SetString(id, value);
}

std::string CloudPlayerPrefsSystemDekstop::GetValue(const std::string& id) {
  return eng::Prefs::GetString(id, "");
}

}  // namespace Tarnwick::CloudPlayerPrefs
