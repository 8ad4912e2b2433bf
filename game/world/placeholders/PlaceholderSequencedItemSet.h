#pragma once
// Hands its items out in turn: each GetItem takes the next position of the sequence, wrapping after
// the last item. The position only grows and lasts until the program quits, across placeholders,
// segments and scenes.
#include <vector>

#include "game/world/placeholders/PlaceholderItemSet.h"
#include "game/world/placeholders/SegmentBarData.h"

class PlaceholderSequencedItemSet : public PlaceholderItemSet {
  ENG_TYPE_NS(PlaceholderSequencedItemSet, PlaceholderItemSet, "Tarnwick.Placeholder")

  std::vector<PlaceholderItem> _items;
  // The next position of the sequence (run-time).
  int _index = 0;
  void Fields(eng::FieldVisitor& v) { v("_items", _items); }

  // Both arguments are ignored. nullptr for an empty set or an item without template.
  const eng::GameObject* GetItem(int index, bool seeded) override;
  std::vector<const PlaceholderItem*> GetPlaceholderItems() const override;
  // A new random item order, each permutation equally likely (engine random source).
  void Shuffle();
  // One bar per item: 1 / count, labelled with the template's name ("Empty" without one).
  std::vector<SegmentBarData> GetSegmentBarData() const;
};
