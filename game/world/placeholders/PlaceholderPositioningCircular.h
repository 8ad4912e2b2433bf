#pragma once
// Items evenly spread on a circle: item k of n at the angle 360 / n x k (counter-clockwise from +x).
#include "game/world/placeholders/PlaceholderPositioning.h"

class PlaceholderPositioningCircular : public PlaceholderPositioning {
  ENG_TYPE_NS(PlaceholderPositioningCircular, PlaceholderPositioning, "Tarnwick.Placeholder")

  float radius = 1;
  void Fields(eng::FieldVisitor& v) { v("radius", radius); }

  // An amount below 1 gives no offset.
  eng::Vec3 GetPosition(int index, int amount) override;
};
