/*
 * Grants a bundle by running each entry's own Buy for free, and derives the offer's remaining time
 * from a persistent timer. Nested packs recurse through the same Buy and share one static stack of
 * the packs being opened.
 */
#include "game/economy/ProductPack.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/economy/CountedObject.h"
#include "game/economy/PersistentTimers.h"

bool ProductPack::Buy(bool giveForFree) {
  if (!Product::Buy(giveForFree)) return false;
  // A pack listing itself, directly or through another pack, would never end: skip such entries.
  static std::vector<const ProductPack*> opening;
  // Pushed before the loop so that a pack listing itself is caught too. Since it is popped
  // afterwards, a pack listed twice side by side is still given twice.
  opening.push_back(this);
  for (Product* product : products)
    if (product) {
      if (auto* pack = dynamic_cast<ProductPack*>(product);
          pack && std::find(opening.begin(), opening.end(), pack) != opening.end()) {
        eng::Debug::LogError("The pack " + name + " contains the pack " + pack->name +
                             " that contains it; that entry is skipped");
        continue;
      }
      product->Buy(true);
    }
  opening.pop_back();
  return true;
}

bool ProductPack::IsAvailable() {
  return GetSecondsToExpire() > 0;
}

int ProductPack::GetSecondsToExpire() {
  // With 43200 seconds offered, 43000 passed leaves 200, and 50000 passed gives 0.
  return std::max(
      0, CountedObject::SaturatingSubtract(availableForXSeconds, PersistentTimers::GetPassedSeconds(id)));
}
