#pragma once
// The hand-made runs of a world: entry i is played while the world has been cleared i times.
#include <vector>

#include "engine/core/Asset.h"

class PredefinedWorld;

class PredefinedWorldCollection : public eng::Asset {
  ENG_TYPE(PredefinedWorldCollection, eng::Asset)

  std::vector<PredefinedWorld*> worlds;
  void Fields(eng::FieldVisitor& v);

  // The run at `index` (logging "Use predined " + index + " in " + this asset's name), or nullptr
  // past the last entry or for a negative index. The name is kept as the callers know it.
  PredefinedWorld* GetWorldIndexById(int index) const;
};
