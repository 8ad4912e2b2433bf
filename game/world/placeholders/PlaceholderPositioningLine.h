#pragma once
// Items along a line. Without uniform horizontal spacing the whole line is `horizontalSpacing`
// long, else items stand `horizontalSpacing` apart; the vertical step follows the same horizontal
// flag, while the centring shift of `startFromCenter` follows each axis's own flag. Jitter drawn in
// [-random offset, +random offset], horizontal first. Fewer than two items: no offset at all.
#include "game/world/placeholders/PlaceholderPositioning.h"

class PlaceholderPositioningLine : public PlaceholderPositioning {
  ENG_TYPE_NS(PlaceholderPositioningLine, PlaceholderPositioning, "Tarnwick.Placeholder")

  float horizontalSpacing = 10;
  float verticalSpacing = 0.5f;
  bool uniformHorizontalSpacing = false;
  bool uniformVerticalSpacing = false;
  bool startFromCenter = false;
  float randomHorizontalOffset = 0;
  float randomVerticalOffset = 0;
  void Fields(eng::FieldVisitor& v) {
    v("horizontalSpacing", horizontalSpacing);
    v("verticalSpacing", verticalSpacing);
    v("uniformHorizontalSpacing", uniformHorizontalSpacing);
    v("uniformVerticalSpacing", uniformVerticalSpacing);
    v("startFromCenter", startFromCenter);
    v("randomHorizontalOffset", randomHorizontalOffset);
    v("randomVerticalOffset", randomVerticalOffset);
  }

  eng::Vec3 GetPosition(int index, int amount) override;
};
