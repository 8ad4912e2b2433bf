/*
 * Builds a fresh list on each call, keeping the base class's rule that members are not null.
 */
#include "game/economy/CurrencyCollection.h"

std::vector<Currency*> CurrencyCollection::GetCollectionArray() {
  std::vector<Currency*> out;
  for (Currency* c : currencies)
    if (c) out.push_back(c);
  return out;
}
