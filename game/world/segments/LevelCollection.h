#pragma once
// A list of segment descriptions in authored order; the order decides ties of the draw and the
// order of the reward descriptions' direct chances.
#include <vector>

#include "engine/core/Asset.h"
#include "game/world/segments/LevelSegmentData.h"

class LevelCollection : public eng::Asset {
  ENG_TYPE(LevelCollection, eng::Asset)

  std::vector<LevelSegmentData*> _levels;
  void Fields(eng::FieldVisitor& v) { v("_levels", _levels); }

  const std::vector<LevelSegmentData*>& GetLevels() const { return _levels; }
  void SetLevels(std::vector<LevelSegmentData*> levels) { _levels = std::move(levels); }
};
