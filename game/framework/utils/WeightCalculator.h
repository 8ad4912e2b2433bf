#pragma once
// A weighted sum over conditions.
#include <vector>

#include "game/framework/utils/WeightedItem.h"

struct WeightCalculator {
  std::vector<WeightedItem> weightedItems;
  void Fields(eng::FieldVisitor& v) { v("weightedItems", weightedItems); }

  // The sum of the items' weights in list order; 0 for none.
  float GetWeight() const {
    float sum = 0;
    for (const WeightedItem& item : weightedItems) sum += item.GetWeight();
    return sum;
  }
};
