/*
 * Turns one draw into a template by walking the weights in list order; the bar data shows the same
 * weights as percentages.
 */
#include "game/world/placeholders/PlaceholderWeightedItemSet.h"

#include "engine/core/Random.h"
#include "game/framework/utils/SeededRandom.h"
#include "game/framework/utils/TextCulture.h"

const eng::GameObject* PlaceholderWeightedItemSet::GetItem(int, bool seeded) {
  return ItemFor(seeded ? SeededRandom::value() : eng::Random::value());
}

const eng::GameObject* PlaceholderWeightedItemSet::ItemFor(float r) const {
  float sum = 0;
  for (const WeightedPlaceholderItem& item : _items) {
    sum += item.weight;
    // Weights 0.2 and 0.5 with r = 0.6 give sums 0.2 and 0.7, so the second item is picked; r =
    // 0.9 passes both and ends at nullptr.
    if (sum >= r) return item.prefab;
  }
  return nullptr;
}

std::vector<const PlaceholderItem*> PlaceholderWeightedItemSet::GetPlaceholderItems() const {
  std::vector<const PlaceholderItem*> out;
  // The pointers lead into `_items` and hold only while that list is unchanged.
  for (const WeightedPlaceholderItem& item : _items) out.push_back(&item);
  return out;
}

std::vector<SegmentBarData> PlaceholderWeightedItemSet::GetSegmentBarData() const {
  std::vector<SegmentBarData> bars;
  for (const WeightedPlaceholderItem& item : _items)
    bars.push_back({item.weight, (item.prefab ? item.prefab->name : std::string("Empty")) + " (" +
                                     TextCulture::FormatGeneral(item.weight * 100) + "%)"});
  return bars;
}
