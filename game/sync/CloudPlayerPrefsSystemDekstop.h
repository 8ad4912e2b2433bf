#pragma once
// The game's only platform system: every sync value is a plain string in the local preference
// store under its id, so it is always in sync.
#include "game/sync/CloudPlayerPrefsSystemAbstract.h"

namespace Tarnwick::CloudPlayerPrefs {

class CloudPlayerPrefsSystemDekstop : public CloudPlayerPrefsSystemAbstract {
  ENG_TYPE_NS(CloudPlayerPrefsSystemDekstop, CloudPlayerPrefsSystemAbstract, "Tarnwick.CloudPlayerPrefs")

  // The base initialisation, then reports itself synced at once.
  void InitManager() override;
  // Deletes every key of the local preference store: all the game's local data.
  void DeleteAllData() override;
  void TestMode() override {}
  void SetValue(const std::string& id, const std::string& value) override;
  std::string GetValue(const std::string& id) override;
};

}  // namespace Tarnwick::CloudPlayerPrefs
