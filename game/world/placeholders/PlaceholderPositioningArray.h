#pragma once
// Offsets listed one per index. The spawn amount must not exceed the list's length.
#include <vector>

#include "game/world/placeholders/PlaceholderPositioning.h"

class PlaceholderPositioningArray : public PlaceholderPositioning {
  ENG_TYPE_NS(PlaceholderPositioningArray, PlaceholderPositioning, "Tarnwick.Placeholder")

  std::vector<eng::Vec2> position;
  void Fields(eng::FieldVisitor& v) { v("position", position); }

  // position[index]; an index outside the list gives no offset (logged).
  eng::Vec3 GetPosition(int index, int amount) override;
  bool IsSpawnRangeAboveMaxAmount(int minAmount, int maxAmount) const override;
  int GetMaxAmount() const override { return static_cast<int>(position.size()); }
};
