/*
 * Starts the reveal clip and the backdrop together after the base Open; a call while the screen is
 * open restarts neither.
 */
#include "game/ui/overlays/screens/OverlayReward.h"

#include "game/ui/animation/ClipPlayback.h"
#include "game/ui/overlays/screens/OverlayRewardBackground.h"

void OverlayReward::Fields(eng::FieldVisitor& v) {
  v("_background", _background);
  v("_revealAnimation", _revealAnimation);
}

void OverlayReward::Open() {
  if (IsOpen()) return;
  Overlay::Open();
  ClipPlayback::PlayAt(_revealAnimation.Get(), 0);
  if (_background) _background->Play();
}
