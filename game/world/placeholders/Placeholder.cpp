/*
 * Spawns during creation unless a group or a cleared spawnOnAwake leaves the call to Spawn to
 * someone else.
 */
#include "game/world/placeholders/Placeholder.h"

#include "game/world/placeholders/PlaceholderItemSet.h"

void Placeholder::Fields(eng::FieldVisitor& v) {
  v("itemSet", itemSet);
  v("_usePlaceholderGroup", _usePlaceholderGroup);
  v("drawIconGizmosAtAllPositions", drawIconGizmosAtAllPositions);
  v("spawnOnAwake", spawnOnAwake);
}

void Placeholder::OnCreate() {
  if (spawnOnAwake && !_usePlaceholderGroup) Spawn();
}
