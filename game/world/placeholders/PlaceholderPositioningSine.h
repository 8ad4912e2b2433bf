#pragma once
// Items along one period of a sine: x = length / amount x index, y = range x sin(2 pi x), both
// snapped to whole units (halves to the even number). `vertical` is kept for content and unused.
#include "game/world/placeholders/PlaceholderPositioning.h"

class PlaceholderPositioningSine : public PlaceholderPositioning {
  ENG_TYPE_NS(PlaceholderPositioningSine, PlaceholderPositioning, "Tarnwick.Placeholder")

  float range = 1;
  float length = 1;
  bool vertical = false;
  void Fields(eng::FieldVisitor& v) {
    v("range", range);
    v("length", length);
    v("vertical", vertical);
  }

  // An amount below 1 gives no offset.
  eng::Vec3 GetPosition(int index, int amount) override;
};
