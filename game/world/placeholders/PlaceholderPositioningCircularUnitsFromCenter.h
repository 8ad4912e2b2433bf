#pragma once
// The circular spread snapped to whole units (halves to the even number).
#include "game/world/placeholders/PlaceholderPositioning.h"

class PlaceholderPositioningCircularUnitsFromCenter : public PlaceholderPositioning {
  ENG_TYPE_NS(PlaceholderPositioningCircularUnitsFromCenter, PlaceholderPositioning, "Tarnwick.Placeholder")

  float radius = 1;
  void Fields(eng::FieldVisitor& v) { v("radius", radius); }

  eng::Vec3 GetPosition(int index, int amount) override;
};
