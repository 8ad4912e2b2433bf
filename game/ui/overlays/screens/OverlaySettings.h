#pragma once
// The settings screen: an animated overlay whose switches and buttons do the work.
#include "game/ui/overlays/OverlayAnimated.h"

class OverlaySettings : public OverlayAnimated {
  ENG_TYPE(OverlaySettings, OverlayAnimated)

  void Fields(eng::FieldVisitor&) {}
};
