#pragma once
// The news that the power move is unlocked: an animated overlay with nothing of its own.
#include "game/ui/overlays/OverlayAnimated.h"

class OverlayUnlockPowermove : public OverlayAnimated {
  ENG_TYPE(OverlayUnlockPowermove, OverlayAnimated)

  void Fields(eng::FieldVisitor&) {}
};
