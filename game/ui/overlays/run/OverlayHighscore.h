#pragma once
// The ranking-list screen. It adds no behaviour: its content (the lists and texts) is authored, and
// the open-overlay button recognises it by its template name "OverlayHighscore".
#include "game/ui/overlays/Overlay.h"

class OverlayHighscore : public Overlay {
  ENG_TYPE(OverlayHighscore, Overlay)
};
