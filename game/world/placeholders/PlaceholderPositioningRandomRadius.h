#pragma once
// A random point inside a disc of `randomRadius` (engine random source).
#include "game/world/placeholders/PlaceholderPositioning.h"

class PlaceholderPositioningRandomRadius : public PlaceholderPositioning {
  ENG_TYPE_NS(PlaceholderPositioningRandomRadius, PlaceholderPositioning, "Tarnwick.Placeholder")

  float randomRadius = 0;
  void Fields(eng::FieldVisitor& v) { v("randomRadius", randomRadius); }

  eng::Vec3 GetPosition(int, int) override { return eng::Vec3(RandomInsideUnitCircle() * randomRadius); }
};
