/*
 * Finds sync values by id through a map that is built on the first lookup and dropped by AddValue.
 */
#include "game/sync/CloudPlayerPrefsSettings.h"

#include "game/sync/CloudPlayerPrefs.h"

namespace Tarnwick::CloudPlayerPrefs {

void CloudPlayerPrefsSettings::AddValue(SyncValue* value) {
  syncList.push_back(value);
  _syncDict.reset();
}

SyncValue* CloudPlayerPrefsSettings::GetValueById(const std::string& id) {
  if (!_syncDict) {
    _syncDict.emplace();
    // List order lets the later of two equal ids win; null entries are left out.
    for (SyncValue* value : syncList)
      if (value) (*_syncDict)[value->id] = value;
  }
  auto it = _syncDict->find(id);
  if (it != _syncDict->end()) return it->second;
  if (auto* manager = CloudPlayerPrefs::script())
    manager->LogWarning("'" + id + "' sync value was not found");
  return nullptr;
}

}  // namespace Tarnwick::CloudPlayerPrefs
