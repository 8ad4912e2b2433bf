#pragma once
// A counted object of the catalogue: no state or behaviour of its own.
#include "game/economy/CountedObject.h"

namespace Tarnwick::CountedObjects {

class CatalogItem : public CountedObject {
  ENG_TYPE_NS(CatalogItem, CountedObject, "Tarnwick.CountedObjects")
};

}  // namespace Tarnwick::CountedObjects
