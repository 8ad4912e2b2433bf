#pragma once
// The island run's boss retry, offered once a run when the player falls on a boss level: fight the
// boss again after a rewarded video. Accepting raises Retry and closes without Dismissed; declining
// dismisses. No countdown, no pause.
#include "game/ui/overlays/OverlayAnimated.h"

class OverlayRetryBoss : public OverlayAnimated {
  ENG_TYPE(OverlayRetryBoss, OverlayAnimated)

  eng::Event<> Retry;
  static void Methods(eng::MethodTable<OverlayRetryBoss>& m) { m.Add("AdWatched", &OverlayRetryBoss::AdWatched); }

  // The impression analytics, every time the screen is enabled.
  void OnEnable() override;
  void AdWatched();
};
