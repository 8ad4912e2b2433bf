/*
 * Gets the SDK activated once per creation, either directly or from the callback of its start-up,
 * and does nothing where the platform has no SDK.
 */
#include "game/online/social/StartSocialSdk.h"

#include "engine/core/Time.h"
#include "sdk/Services.h"
#include "sdk/SocialSdk.h"

void StartSocialSdk::OnCreate() {
  sdk::SocialSdk* social = sdk::Services::Social();
  if (!social) return;
  if (social->IsInitialized()) {
    social->ActivateApp();
    return;
  }
  social->Init(
      [] {
        // Looked up again because this runs later: the SDK may be gone or may have failed to
        // start.
        if (sdk::SocialSdk* ready = sdk::Services::Social(); ready && ready->IsInitialized()) ready->ActivateApp();
      },
      [](bool shown) { eng::Time::SetTimeScale(shown ? 1.0f : 0.0f); });
}
