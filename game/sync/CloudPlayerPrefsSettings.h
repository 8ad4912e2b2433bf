#pragma once
// Every sync value of the game and whether the stored data is wiped when the system starts.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "game/sync/SyncValue.h"

namespace Tarnwick::CloudPlayerPrefs {

class CloudPlayerPrefsSettings : public eng::Asset {
  ENG_TYPE_NS(CloudPlayerPrefsSettings, eng::Asset, "Tarnwick.CloudPlayerPrefs")

  // Wipes every local preference once when the system starts: false in the shipped content.
  bool _deleteDataOnStartup = false;
  std::vector<SyncValue*> syncList;
  void Fields(eng::FieldVisitor& v) {
    v("_deleteDataOnStartup", _deleteDataOnStartup);
    v("syncList", syncList);
  }

  bool DeleteDataOnStartup() const { return _deleteDataOnStartup; }
  // Appends (the caller keeps the value alive as long as the settings) and drops the lookup.
  void AddValue(SyncValue* value);
  // The entry for id, the later of two with the same id. Unknown ids: the CloudPlayerPrefs manager
  // warns "'" + id + "' sync value was not found" and the answer is nullptr.
  SyncValue* GetValueById(const std::string& id);

 private:
  std::optional<std::map<std::string, SyncValue*>> _syncDict;
};

}  // namespace Tarnwick::CloudPlayerPrefs
