#pragma once
// A platform system that keeps the sync values. The CloudPlayerPrefs manager creates the one that
// matches the active platform settings as its child, once, and initialises it.
#include <string>

#include "engine/core/Event.h"
#include "game/sync/CloudPlayerPrefsSettings.h"
#include "game/framework/managers/Manager.h"

namespace Tarnwick::CloudPlayerPrefs {

class CloudPlayerPrefsSystemAbstract : public Manager {
  ENG_TYPE_NS(CloudPlayerPrefsSystemAbstract, Manager, "Tarnwick.CloudPlayerPrefs")

  // Raised when the system has synced.
  eng::Event<> onSync;
  CloudPlayerPrefsSettings* globalSettings = nullptr;

  virtual void DeleteAllData() {}
  virtual void SetValue(const std::string& id, const std::string& value) = 0;
  // Empty when nothing is stored.
  virtual std::string GetValue(const std::string& id) = 0;

  // The base initialisation, then copies the manager's settings.
  void InitManager() override;
  CloudPlayerPrefsSettings* GetGlobalSettings() const { return globalSettings; }
  // Raises onSync; then, when the settings ask for it, wipes the data once for this system's life.
  void DispatchOnSynced();
  // Lower-cased, only a-z, 0-9 and "_" kept.
  static std::string MakeGameCenterSafe(const std::string& target);

 protected:
  bool _deleteAllDataWasRun = false;
};

}  // namespace Tarnwick::CloudPlayerPrefs
