/*
 * Waits by scheduling a method by name, then loads the scene named in the settings, which are read
 * only when the delay ends.
 */
#include "game/online/privacy/Privacy.h"

#include "engine/core/Scene.h"

void Privacy::RedirectToSceneAfterPrivacy(float delay) {
  // The string must match the name registered in Methods.
  Invoke("RedirectToSceneAfterPrivacyDelayed", delay);
}

void Privacy::RedirectToSceneAfterPrivacyDelayed() {
  if (!_settings || !_settings->afterPrivacyScene.IsValidLevel()) {
    LogError("Privacy: no scene after the privacy step is set on the settings");
    return;
  }
  eng::SceneManager::LoadScene(_settings->afterPrivacyScene.name);
}
