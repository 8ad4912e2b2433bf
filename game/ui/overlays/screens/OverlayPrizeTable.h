#pragma once
// The table of ranked prizes: a plain overlay around a RankedRewardsList.
#include "game/ui/overlays/Overlay.h"

class OverlayPrizeTable : public Overlay {
  ENG_TYPE(OverlayPrizeTable, Overlay)

  void Fields(eng::FieldVisitor&) {}
};
