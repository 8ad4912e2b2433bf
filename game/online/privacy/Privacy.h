#pragma once
// The privacy step's manager: its settings and the move on to the scene after the step.
#include "game/framework/managers/ManagerInstance.h"
#include "game/online/privacy/PrivacySettings.h"

class Privacy : public ManagerInstance<Privacy> {
  ENG_TYPE_NS(Privacy, ManagerInstance<Privacy>, "Tarnwick.Privacy")

  PrivacySettings* _settings = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("_settings", _settings);
  }
  static void Methods(eng::MethodTable<Privacy>& m) {
    m.Add("RedirectToSceneAfterPrivacyDelayed", &Privacy::RedirectToSceneAfterPrivacyDelayed);
  }

  PrivacySettings* GetSettings() const { return _settings; }
  // Loads afterPrivacyScene (alone) `delay` seconds later.
  void RedirectToSceneAfterPrivacy(float delay);
  // Without settings or a valid next scene: logged, nothing loaded.
  void RedirectToSceneAfterPrivacyDelayed();
};
