/*
 * Plays the open animation just before the base Open, unless already open.
 */
#include "game/ui/overlays/screens/OverlayNewUpdates.h"

void OverlayNewUpdates::Open() {
  if (_openAnimation && !IsOpen()) _openAnimation->Play();
  Overlay::Open();
}
