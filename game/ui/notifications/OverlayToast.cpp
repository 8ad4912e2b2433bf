/*
 * Ties a toast's life to its animation controller: Close only starts the hide, and the
 * controller's OnHidden then destroys the object.
 */
#include "game/ui/notifications/OverlayToast.h"

#include "engine/core/Engine.h"

void OverlayToast::OnStart() {
  // Subscribing comes after Open, so a hidden report raised inside Open does not destroy the
  // toast.
  Open();
  if (UIAnimationController* controller = animationController.Get())
    controller->OnHidden.Add(this, &OverlayToast::DestroyToast);
}

void OverlayToast::OnDestroy() {
  if (OnToastDestroy.hasSubscribers()) OnToastDestroy(this);
  if (UIAnimationController* controller = animationController.Get())
    controller->OnHidden.Remove(this, &OverlayToast::DestroyToast);
}

void OverlayToast::Open() {
  if (UIAnimationController* controller = animationController.Get()) controller->Show(false);
}

void OverlayToast::Close() {
  if (UIAnimationController* controller = animationController.Get())
    controller->Hide(false);
  else
    DestroyToast();  // nothing to wait for
}

float OverlayToast::GetReadTimeForString(const std::string& sentence) {
  int words = 0;
  bool inWord = false;
  for (char c : sentence) {
    bool separator = c == ' ' || c == '\r' || c == '\n';
    // A word counts at its first character: "Hi  you" has 2 words and gives 0.6 s. A tab does not
    // separate words.
    if (!separator && !inWord) ++words;
    inWord = !separator;
  }
  return static_cast<float>(words) * READ_TIME_PER_WORD;
}

void OverlayToast::DestroyToast() {
  eng::Destroy(&gameObject());
}
