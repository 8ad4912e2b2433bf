/*
 * Resolve decides from the stored consent whether to start GateRoutine, which waits a frame, loads
 * the next scene and then stores consent.
 */
#include "game/online/privacy/PrivacyGate.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/online/privacy/Privacy.h"

void PrivacyGate::Resolve() {
  if (_settings && _settings->ShouleForceOpen()) return;
  if (!PrivacySettings::HasAccepted()) ShowPrivacy();
}

void PrivacyGate::ShowPrivacy() {
  StartRoutine(GateRoutine());
}

eng::Routine PrivacyGate::GateRoutine() {
  co_await eng::NextFrame();
  // Leaving here stores no consent, so a later Resolve starts the step again.
  if (!_settings || !_settings->afterPrivacyScene.IsValidLevel()) {
    eng::Debug::LogError("PrivacyGate on " + gameObject().name +
                         ": set _settings with a valid afterPrivacyScene");
    co_return;
  }
  eng::SceneManager::LoadScene(_settings->afterPrivacyScene.name);
  PrivacySettings::SetHasAccepted(true);
}
