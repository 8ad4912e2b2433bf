#pragma once
// The island run's randomizer. SetWorld seeds the shared seeded generator and fixes the whole run
// of the world at once: the world's hand-made run for its clear count when there is one, else
// `numberOfLevelsBeforeBoss` weighted draws from its levels, one from its bosses and one from its
// rewards (appearances of all three collections reset first). GetNextSegment hands the run out in
// order (an entry may be none: a draw without candidate) and returns none after its end, until the
// next SetWorld. The same seed, collections and session counter give the same run.
#include <vector>

#include "game/world/segments/LevelRandomizer.h"

class World;

class LevelRandomizerIslandMode : public LevelRandomizer {
  ENG_TYPE(LevelRandomizerIslandMode, LevelRandomizer)

  World* _world = nullptr;
  std::vector<LevelSegmentData*> _levels;
  int _returnedSegments = 0;

  void SetWorld(World* world, int seed, int numberOfLevelsBeforeBoss);
  // Fills `_levels` by draws from `_world` (see above).
  void PreCalculateLevels(int numberOfLevelsBeforeBoss);
  LevelSegmentData* GetNextSegment() override;

  World* GetWorld() const { return _world; }
  const std::vector<LevelSegmentData*>& GetLevels() const { return _levels; }
};
