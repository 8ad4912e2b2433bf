/*
 * Walks the item list with a lasting counter that GetItem advances, so all users of the asset
 * share one turn order. Shuffle reorders the items but leaves the counter where it is.
 */
#include "game/world/placeholders/PlaceholderSequencedItemSet.h"

#include <climits>

#include "game/framework/utils/TarnwickExtensions.h"

const eng::GameObject* PlaceholderSequencedItemSet::GetItem(int, bool) {
  if (_items.empty()) return nullptr;
  const int i = _index;
  // Wraps to 0 instead of overflowing; the sequence order is unchanged for any real run.
  _index = _index == INT_MAX ? 0 : _index + 1;
  // With 3 items, a counter of 7 picks the item at 1.
  const size_t at = static_cast<size_t>(i < 0 ? 0 : i) % _items.size();
  return _items[at].prefab;
}

std::vector<const PlaceholderItem*> PlaceholderSequencedItemSet::GetPlaceholderItems() const {
  std::vector<const PlaceholderItem*> out;
  // These point into `_items`, so they hold only until the list changes, as in Shuffle.
  for (const PlaceholderItem& item : _items) out.push_back(&item);
  return out;
}

void PlaceholderSequencedItemSet::Shuffle() {
  _items = TarnwickExtensions::Shuffle(_items);
}

std::vector<SegmentBarData> PlaceholderSequencedItemSet::GetSegmentBarData() const {
  std::vector<SegmentBarData> bars;
  for (const PlaceholderItem& item : _items)
    bars.push_back({1.0f / static_cast<float>(_items.size()), item.prefab ? item.prefab->name : "Empty"});
  return bars;
}
