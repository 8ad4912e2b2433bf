/*
 * Clips are chosen by name, so "Iddle" must match the clip's spelling.
 */
#include "game/ui/overlays/screens/OverlayRewardBackground.h"

void OverlayRewardBackground::Play() {
  if (_animation) _animation->Play("Open");
}

void OverlayRewardBackground::PlayIddleState() {
  if (_animation) _animation->Play("Iddle");
}
