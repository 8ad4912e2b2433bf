/*
 * Settles the object first, then plays wobble, pulse and toast, each depending only on its own
 * settings.
 */
#include "game/ui/buttons/ButtonDeniedReaction.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/tween/Tweens.h"
#include "game/ui/notifications/ToastManager.h"

void ButtonDeniedReaction::ClickDenied() {
  eng::GameObject& go = gameObject();
  // Otherwise quick repeated denials would start from a half-finished pose.
  eng::Tweens::KillTarget(go, true);
  if (shakeAmount > 0 && shakeTime > 0) {
    // With shakeAmount 10 and startRotate 0, the rotation goes to 10, then -10, then 0.
    eng::Tweens::NewSequence()
        .Append(eng::Tweens::LocalRotate(go, shakeAmount, shakeTime))
        .Append(eng::Tweens::LocalRotate(go, -shakeAmount, shakeTime))
        .Append(eng::Tweens::LocalRotate(go, startRotate, shakeTime))
        .SetTarget(&go);
  }
  // Two yoyo loops go out and back, ending at the starting scale.
  if (scaleTime > 0 && scaleAmount > 0)
    eng::Tweens::Scale(go, scaleAmount, scaleTime).SetLoops(2, eng::LoopType::Yoyo);
  std::string message = GetMessage();
  if (!message.empty() && ToastManager::HasInstance()) ToastManager::script()->ShowToast(message);
}

std::string ButtonDeniedReaction::GetMessage() {
  if (term.empty()) return {};
  const eng::Localization* texts = eng::Localization::TryCurrent();
  return texts ? texts->GetTranslation(term) : std::string();
}
