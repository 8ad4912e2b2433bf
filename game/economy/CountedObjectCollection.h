#pragma once
// A list of currencies for lookup by id and by type. Concrete collections say where the members
// come from.
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "game/economy/Currency.h"

class CountedObjectCollection : public eng::Asset {
  ENG_TYPE(CountedObjectCollection, eng::Asset)

  // The members, in order. Entries are never null.
  virtual std::vector<Currency*> GetCollectionArray() = 0;

  // The first member whose GetId() equals id exactly (the full "co_" + saveId); nullptr when none.
  Currency* GetCountedObjectById(const std::string& id);

  // The members that are of type T, in member order.
  template <class T>
  std::vector<T*> GetAsTypeList() {
    std::vector<T*> out;
    for (Currency* member : GetCollectionArray())
      if (T* t = dynamic_cast<T*>(member)) out.push_back(t);
    return out;
  }
  template <class T>
  std::vector<T*> GetAsType() {
    return GetAsTypeList<T>();
  }
};
