/*
 * Static access to the stored sync values: a call goes to the active platform system if there is
 * one, otherwise to the manager's settings or the local preference store. Callers need not know
 * which of them answers.
 */
#include "game/sync/CloudPlayerPrefs.h"

#include "engine/storage/Prefs.h"

namespace Tarnwick::CloudPlayerPrefs {

CloudPlayerPrefsSettings* CloudPlayerPrefs::GetActiveSettings() {
  // A system without settings falls through to the manager's, so an id can still be looked up.
  if (CloudPlayerPrefsSystemAbstract* system = native())
    if (system->GetGlobalSettings()) return system->GetGlobalSettings();
  CloudPlayerPrefs* manager = script();
  return manager ? manager->GetSettings() : nullptr;
}

SyncValue* CloudPlayerPrefs::GetValueById(const std::string& id) {
  CloudPlayerPrefsSettings* settings = GetActiveSettings();
  if (!settings) {
    if (CloudPlayerPrefs* manager = script()) manager->LogWarning("'" + id + "' sync value was not found");
    return nullptr;
  }
  return settings->GetValueById(id);
}

std::string CloudPlayerPrefs::GetValue(const std::string& id) {
  if (CloudPlayerPrefsSystemAbstract* system = native()) return system->GetValue(id);
  return eng::Prefs::GetString(id, "");
}

void CloudPlayerPrefs::SetValue(const std::string& id, const std::string& value) {
  if (CloudPlayerPrefsSystemAbstract* system = native())
    system->SetValue(id, value);
  else
    eng::Prefs::SetString(id, value);
}

}  // namespace Tarnwick::CloudPlayerPrefs
