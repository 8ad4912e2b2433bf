/*
 * The count rises with each forced trim, whether or not malloc_trim gave any memory back.
 */
#include "game/framework/GarbageCollection.h"

#include <malloc.h>

#include "engine/core/Time.h"

void GarbageCollection::OnUpdate() {
  if (eng::Time::frameCount() % 30 != 0) return;
  ++_collections;
  malloc_trim(0);
}
