/*
 * Switches the backdrop to the clip at index 1, counted from 0.
 */
#include "game/ui/overlays/screens/OverlayLevelUpBackground.h"

#include "game/ui/animation/ClipPlayback.h"

void OverlayLevelUpBackground::PlayIdleState() {
  ClipPlayback::PlayAt(_animation.Get(), 1);
}
