#pragma once
// Draws each item by probability: one value r in [0, 1] per GetItem; the first item at which the
// running sum of weights reaches r gives its template. Weights summing to less than 1 leave a
// chance of nothing.
#include <vector>

#include "game/world/placeholders/PlaceholderItemSet.h"
#include "game/world/placeholders/SegmentBarData.h"

class PlaceholderWeightedItemSet : public PlaceholderItemSet {
  ENG_TYPE_NS(PlaceholderWeightedItemSet, PlaceholderItemSet, "Tarnwick.Placeholder")

  std::vector<WeightedPlaceholderItem> _items;
  void Fields(eng::FieldVisitor& v) { v("_items", _items); }

  // `index` is not used; `seeded` draws r from the shared seeded generator.
  const eng::GameObject* GetItem(int index, bool seeded) override;
  // The pick for a given draw r (what GetItem does after drawing).
  const eng::GameObject* ItemFor(float r) const;
  std::vector<const PlaceholderItem*> GetPlaceholderItems() const override;
  // One bar per item: its weight, labelled "<template name or Empty> (<weight x 100>%)".
  std::vector<SegmentBarData> GetSegmentBarData() const;
};
