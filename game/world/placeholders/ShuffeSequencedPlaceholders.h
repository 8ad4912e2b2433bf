#pragma once
// Shuffles each sequenced item set of its list, in list order, when created: the sets then hand
// out their items in a new order for the rest of the program's life.
#include <vector>

#include "engine/core/Component.h"

class PlaceholderSequencedItemSet;

class ShuffeSequencedPlaceholders : public eng::Component {
  ENG_TYPE(ShuffeSequencedPlaceholders, eng::Component)

  std::vector<PlaceholderSequencedItemSet*> sets;
  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
};
