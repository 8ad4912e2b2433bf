/*
 * Looks up a hand-made run by its index; an empty entry gives nullptr just like an index out of
 * range, and only a run that was found is logged.
 */
#include "game/world/segments/PredefinedWorldCollection.h"

#include "engine/core/Log.h"
#include "game/world/segments/PredefinedWorld.h"

void PredefinedWorldCollection::Fields(eng::FieldVisitor& v) {
  v("worlds", worlds);
}

PredefinedWorld* PredefinedWorldCollection::GetWorldIndexById(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= worlds.size()) return nullptr;
  PredefinedWorld* run = worlds[static_cast<size_t>(index)];
  if (!run) return nullptr;
  eng::Debug::Log("Use predined " + std::to_string(index) + " in " + name);
  return run;
}
