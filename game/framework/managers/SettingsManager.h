#pragma once
// Holds the platform settings assets; the Android one is the active settings everywhere.
#include "game/framework/managers/ManagerInstance.h"
#include "game/framework/managers/TarnwickSettings.h"

class SettingsManager : public ManagerInstance<SettingsManager> {
  ENG_TYPE(SettingsManager, ManagerInstance<SettingsManager>)

  TarnwickSettings* android_settings = nullptr;
  TarnwickSettings* ios_settings = nullptr;
  void Fields(eng::FieldVisitor& v) {
    v("android_settings", android_settings);
    v("ios_settings", ios_settings);
  }

  // The active settings asset (may be empty when the manager's template sets none).
  TarnwickSettings* GetSettings() const { return android_settings; }
};
