#pragma once
// The versus randomizer: a fresh weighted draw from one collection for every request, without end.
// SetCollection reseeds the shared seeded generator from the clock and resets the collection's
// appearances, so rounds cycle through the collection before repeating.
#include "game/world/segments/LevelRandomizer.h"

class LevelRandomizerVersus : public LevelRandomizer {
  ENG_TYPE(LevelRandomizerVersus, LevelRandomizer)

  LevelCollection* _collection = nullptr;
  LevelSegmentData* _oldRndSegment = nullptr;
  void Fields(eng::FieldVisitor& v);

  void SetCollection(LevelCollection* collection);
  LevelCollection* GetCollection() const { return _collection; }
  LevelSegmentData* GetNextSegment() override;
};
