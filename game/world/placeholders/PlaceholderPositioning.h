#pragma once
// The base of the positioning assets: an offset per spawned item. Kinds without a limit keep the
// base checks (no range is too large, no maximum).
#include "engine/core/Asset.h"
#include "game/world/placeholders/IPlaceholderPositioner.h"

class PlaceholderPositioning : public eng::Asset, public IPlaceholderPositioner {
  ENG_TYPE_NS(PlaceholderPositioning, eng::Asset, "Tarnwick.Placeholder")

  eng::Vec3 GetPosition(int index, int amount) override = 0;
  bool IsSpawnRangeAboveMaxAmount(int, int) const override { return false; }
  int GetMaxAmount() const override { return -1; }

 protected:
  // Engine random draws used by the random kinds.
  static eng::Vec2 RandomInsideUnitCircle();
  static eng::Vec3 RandomInsideUnitSphere();
  // Item `index` of `amount` evenly spread on a circle of `radius` (no offset for amount < 1).
  static eng::Vec3 OnCircle(int index, int amount, float radius);
  // Nearest whole number, halves to the even one.
  static float RoundHalfEven(float v);
};
