#pragma once
// A grid centred on the placeholder, columns left to right and rows bottom to top; indices past the
// last slot start again at the first. A random offset inside a sphere of `randomOffset` is added
// (z varies too). A grid needs at least two slots per side.
#include "engine/assets/ContentValidation.h"
#include "game/world/placeholders/PlaceholderPositioning.h"

class PlaceholderPositioningGrid : public PlaceholderPositioning, public eng::ContentValidated {
  ENG_TYPE_NS(PlaceholderPositioningGrid, PlaceholderPositioning, "Tarnwick.Placeholder")

  int slotsW = 10;
  int slotsH = 10;
  float width = 10;
  float height = 10;
  float randomOffset = 0;
  void Fields(eng::FieldVisitor& v) {
    v("slotsW", slotsW);
    v("slotsH", slotsH);
    v("width", width);
    v("height", height);
    v("randomOffset", randomOffset);
  }
  void ValidateContent(eng::ContentIssues& issues) override;

  // A side of fewer than two slots puts every item on that side's centre line.
  eng::Vec3 GetPosition(int index, int amount) override;
  bool IsSpawnRangeAboveMaxAmount(int minAmount, int maxAmount) const override;
  int GetMaxAmount() const override;
};
