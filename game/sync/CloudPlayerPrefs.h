#pragma once
// The cloud-preferences manager: created on first use, it creates the platform system that matches
// the active platform settings. Without a matching system (it reports "No system found for") the
// values are still read and written, straight in the local preference store under their ids, as
// the desktop system would.
#include <string>

#include "game/sync/CloudPlayerPrefsSettings.h"
#include "game/sync/CloudPlayerPrefsSystemAbstract.h"
#include "game/framework/managers/ManagerNativeInstance.h"

namespace Tarnwick::CloudPlayerPrefs {

class CloudPlayerPrefs;
using CloudPlayerPrefsBase = ManagerNativeInstance<CloudPlayerPrefs, CloudPlayerPrefsSystemAbstract>;

class CloudPlayerPrefs : public CloudPlayerPrefsBase {
  ENG_TYPE_NS(CloudPlayerPrefs, CloudPlayerPrefsBase, "Tarnwick.CloudPlayerPrefs")

  CloudPlayerPrefsSettings* _settings = nullptr;
  void Fields(eng::FieldVisitor& v) { v("_settings", _settings); }

  CloudPlayerPrefsSettings* GetSettings() const { return _settings; }

  // The active system's settings, or the manager's when there is no system; nullptr when neither.
  static CloudPlayerPrefsSettings* GetActiveSettings();
  // The sync value id of the active settings (with the settings' warning when unknown); nullptr
  // when unknown or without settings.
  static SyncValue* GetValueById(const std::string& id);
  // Through the active system, or the local preference store when there is none.
  static std::string GetValue(const std::string& id);
  static void SetValue(const std::string& id, const std::string& value);
};

}  // namespace Tarnwick::CloudPlayerPrefs
