/*
 * Keeps the screen open while a breaker plays and closes it on the breaker's Done event. Close and
 * OnDestroy both unsubscribe, and _listening turns the second of these calls into a no-op.
 */
#include "game/ui/overlays/screens/OverlayLogoIntro.h"

#include "engine/core/Engine.h"
#include "game/ui/menu/IntroBreaker.h"

void OverlayLogoIntro::Fields(eng::FieldVisitor& v) { v("_breaker", _breaker); }

void OverlayLogoIntro::Open() {
  if (IsOpen()) return;
  Overlay::Open();
  if (!_breaker) _breaker.Reset(eng::FindObjectOfType<IntroBreaker>());
  IntroBreaker* breaker = _breaker.Get();
  // An interlude that cannot play (none, or switched off) would never end the screen.
  if (!breaker || !breaker->gameObject().activeInHierarchy()) {
    Close();
    return;
  }
  Unsubscribe();
  // Subscribing comes before Play, so a Done raised during Play itself still closes the screen.
  breaker->Done.Add(this, &OverlayLogoIntro::OnDone);
  _listening = true;
  breaker->Play();
}

void OverlayLogoIntro::OnDone() { Close(); }

void OverlayLogoIntro::Unsubscribe() {
  if (!_listening) return;
  _listening = false;
  if (IntroBreaker* breaker = _breaker.Get()) breaker->Done.Remove(this, &OverlayLogoIntro::OnDone);
}

void OverlayLogoIntro::Close() {
  Unsubscribe();
  Overlay::Close();
}

void OverlayLogoIntro::OnDestroy() {
  Unsubscribe();
  Overlay::OnDestroy();
}
