#pragma once
// Where a placeholder's templates come from. Item sets are shared data assets: a sequenced set's
// position is shared by every placeholder, segment and scene that uses it.
#include <vector>

#include "engine/core/Asset.h"
#include "game/world/placeholders/PlaceholderItem.h"

class PlaceholderItemSet : public eng::Asset {
  ENG_TYPE_NS(PlaceholderItemSet, eng::Asset, "Tarnwick.Placeholder")

  // The template for the placeholder's item `index`, or nullptr (that index stays empty).
  // `seeded`: draws come from the shared seeded generator instead of the engine's.
  virtual const eng::GameObject* GetItem(int index, bool seeded) = 0;
  virtual std::vector<const PlaceholderItem*> GetPlaceholderItems() const = 0;
};
