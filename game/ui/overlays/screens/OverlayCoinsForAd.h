#pragma once
// The coins-for-a-video offer: the screen's ad button grants the coins; when the rewarded video
// completes the screen dismisses itself.
#include "game/ui/overlays/OverlayAnimated.h"

class OverlayCoinsForAd : public OverlayAnimated {
  ENG_TYPE(OverlayCoinsForAd, OverlayAnimated)

  void Fields(eng::FieldVisitor&) {}

  void Open() override;
  void Close() override;
  void OnDestroy() override;

 private:
  void OnAdCompleted();
  void Unsubscribe();
};
