/*
 * Plays the clip at index 0 once the base start has run.
 */
#include "game/ui/overlays/screens/OverlayCharacter.h"

#include "game/ui/animation/ClipPlayback.h"

void OverlayCharacter::OnStart() {
  Overlay::OnStart();
  ClipPlayback::PlayAt(_animation.Get(), 0);
}
