/*
 * Serves versus rounds from one collection: each request makes a chance draw that is given the
 * previous pick, while a set test segment is returned instead and leaves that pick unchanged.
 */
#include "game/world/segments/LevelRandomizerVersus.h"

#include "game/framework/utils/SeededRandom.h"
#include "game/world/segments/LevelCollection.h"

void LevelRandomizerVersus::Fields(eng::FieldVisitor& v) {
  v("_collection", _collection);
}

void LevelRandomizerVersus::SetCollection(LevelCollection* collection) {
  SeededRandom::SetNewRandomSeed();
  _collection = collection;
  ResetAppearances(collection);
}

LevelSegmentData* LevelRandomizerVersus::GetNextSegment() {
  if (_testSegment) return _testSegment;
  _oldRndSegment = GetRndSegmentByChance(_collection, _oldRndSegment);
  return _oldRndSegment;
}
