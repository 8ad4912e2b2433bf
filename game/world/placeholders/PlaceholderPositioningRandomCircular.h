#pragma once
// A random point of a ring sector: the angle drawn in [startAngle, endAngle] first, then the radius
// in [startRadius, endRadius] (engine random source).
#include "game/world/placeholders/PlaceholderPositioning.h"

class PlaceholderPositioningRandomCircular : public PlaceholderPositioning {
  ENG_TYPE_NS(PlaceholderPositioningRandomCircular, PlaceholderPositioning, "Tarnwick.Placeholder")

  float startRadius = 1;
  float endRadius = 1;
  float startAngle = 0;
  float endAngle = 360;
  void Fields(eng::FieldVisitor& v) {
    v("startRadius", startRadius);
    v("endRadius", endRadius);
    v("startAngle", startAngle);
    v("endAngle", endAngle);
  }

  eng::Vec3 GetPosition(int index, int amount) override;
};
