/*
 * The overlay and its two buttons work from the settings held by the Privacy manager, fetched
 * again through Settings() at each use. Accepting stores consent and leaves the scene change to
 * the manager. The open button hands the settings' url to the platform.
 */
#include "game/online/privacy/OverlayPrivacy.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "game/online/privacy/Privacy.h"

namespace {

// Null both without a manager and with a manager that has no settings, so callers need a single
// check.
PrivacySettings* Settings() {
  Privacy* privacy = Privacy::script();
  return privacy ? privacy->GetSettings() : nullptr;
}

}  // namespace

void OverlayPrivacy::OnCreate() {
  Overlay::OnCreate();
  PrivacySettings* settings = Settings();
  if (!settings) {
    eng::Debug::LogError("OverlayPrivacy: the Privacy manager has no settings");
    return;
  }
  if (!settings->ShouleForceOpen() && PrivacySettings::HasAccepted() &&
      settings->afterPrivacyScene.IsValidLevel())
    eng::SceneManager::LoadScene(settings->afterPrivacyScene.name);
  if (text) text->SetText(settings->message);
}

void PrivacyAcceptButton::ClickAction() {
  if (Overlay* overlay = gameObject().GetComponentInParent<Overlay>()) overlay->Close();
  PrivacySettings::SetHasAccepted(true);
  // The delay runs on the manager, not on this button, whose overlay has just been told to close.
  if (Privacy* privacy = Privacy::script()) privacy->RedirectToSceneAfterPrivacy(REDIRECT_DELAY_SECONDS);
}

bool PrivacyOpenButton::CanClick() {
  const PrivacySettings* settings = Settings();
  return UIButton::CanClick() && settings && !settings->url.empty();
}

void PrivacyOpenButton::ClickAction() {
  const PrivacySettings* settings = Settings();
  if (!settings) return;
  eng::Debug::Log("Privacy.script.GetSettings().url : " + settings->url);
  eng::Platform::OpenURL(settings->url);
}
