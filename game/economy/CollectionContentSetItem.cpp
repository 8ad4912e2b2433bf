/*
 * Splits one random amount over distinct members of a collection. The part not yet shared out is
 * kept in _amountToGive while the loop runs.
 */
#include "game/economy/CollectionContentSetItem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/economy/CountedObjectCollection.h"

void CollectionContentSetItem::Fields(eng::FieldVisitor& v) {
  ContentSetItem::Fields(v);
  v("minItemSplit", minItemSplit);
  v("maxItemSplit", maxItemSplit);
  v("collection", collection);
  v("icon", icon);
}

std::vector<ContentSetItem::ContentItem> CollectionContentSetItem::GetContentItems() {
  std::vector<ContentItem> entries;
  std::vector<Currency*> members = collection ? collection->GetCollectionArray() : std::vector<Currency*>{};
  _amountToGive = GetRandomAmount();
  // Each round erases a member from the local list, so the cap at its size keeps the index draw
  // below from an empty range.
  const int splits =
      std::min(eng::Random::Range(minItemSplit, maxItemSplit), static_cast<int>(members.size()));
  for (int i = 0; i < splits; ++i) {
    const int index = eng::Random::Range(0, static_cast<int>(members.size()));
    int share;
    if (i == splits - 1) {
      share = _amountToGive;
      _amountToGive = 0;
    } else {
      // With 10 left the share is 1 to 9, so at least 1 remains for the next split.
      share = eng::Random::Range(1, _amountToGive);
      _amountToGive = CountedObject::SaturatingSubtract(_amountToGive, share);
    }
    if (share > 0) entries.push_back(ContentItem{share, members[static_cast<size_t>(index)]});
    members.erase(members.begin() + index);
  }
  return entries;
}
