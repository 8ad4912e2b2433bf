#pragma once
// The authored collection: its members are listed in content, in order.
#include <vector>

#include "game/economy/CountedObjectCollection.h"

class CurrencyCollection : public CountedObjectCollection {
  ENG_TYPE(CurrencyCollection, CountedObjectCollection)

  std::vector<Currency*> currencies;
  void Fields(eng::FieldVisitor& v) { v("currencies", currencies); }

  // The listed currencies, empty entries left out.
  std::vector<Currency*> GetCollectionArray() override;
};
