/*
 * Looks a currency up by a linear search through the member list.
 */
#include "game/economy/CountedObjectCollection.h"

Currency* CountedObjectCollection::GetCountedObjectById(const std::string& id) {
  for (Currency* member : GetCollectionArray())
    if (member->GetId() == id) return member;
  return nullptr;
}
