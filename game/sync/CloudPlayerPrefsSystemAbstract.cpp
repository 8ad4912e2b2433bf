/*
 * Shared start-up and sync steps of the platform systems: InitManager fetches the settings that
 * DispatchOnSynced later consults.
 */
#include "game/sync/CloudPlayerPrefsSystemAbstract.h"

#include "game/sync/CloudPlayerPrefs.h"
#include "game/framework/utils/StringUtils.h"

namespace Tarnwick::CloudPlayerPrefs {

void CloudPlayerPrefsSystemAbstract::InitManager() {
  Manager::InitManager();
  CloudPlayerPrefs* manager = CloudPlayerPrefs::script();
  globalSettings = manager ? manager->GetSettings() : nullptr;
}

void CloudPlayerPrefsSystemAbstract::DispatchOnSynced() {
  onSync.Invoke();
  if (globalSettings && globalSettings->DeleteDataOnStartup() && !_deleteAllDataWasRun) {
    // Set before the wipe, so a sync dispatched from within DeleteAllData cannot wipe again. The
    // onSync listeners have already run and saw the old data.
    _deleteAllDataWasRun = true;
    DeleteAllData();
  }
}

std::string CloudPlayerPrefsSystemAbstract::MakeGameCenterSafe(const std::string& target) {
  return Tarnwick::Utils::StringUtils::MakeGameCenterSafe(target);
}

}  // namespace Tarnwick::CloudPlayerPrefs
