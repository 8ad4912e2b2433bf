#pragma once
// The referral screen without a reward: an overlay with no behaviour of its own.
#include "game/ui/overlays/Overlay.h"

class OverlayReferral : public Overlay {
  ENG_TYPE(OverlayReferral, Overlay)
};
