#pragma once
// The logo interlude as a pop-up: opening it plays the interlude, and the interlude's Done closes
// it. The menu's resolver shows it at the start of a session while no logo interlude has played in
// this run. The interlude is `_breaker` (the screen's own, in its template); without one the
// screen finds the scene's active one, and with none that can play it closes at once rather than
// stay open for good.
#include "engine/core/Ref.h"
#include "game/ui/overlays/Overlay.h"

class IntroBreaker;

class OverlayLogoIntro : public Overlay {
  ENG_TYPE(OverlayLogoIntro, Overlay)

  eng::Ref<IntroBreaker> _breaker;

  void Fields(eng::FieldVisitor& v);

  void Open() override;
  void Close() override;
  void OnDestroy() override;

 private:
  void OnDone();
  void Unsubscribe();
  bool _listening = false;
};
