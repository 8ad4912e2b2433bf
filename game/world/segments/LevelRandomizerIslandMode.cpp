/*
 * Prepares a run as a flat list of descriptions, levels first, then boss, then reward, and walks
 * it with the counter `_returnedSegments`. SetWorld must come first, since until then the list is
 * empty and, unless a test segment is set, GetNextSegment gives null.
 */
#include "game/world/segments/LevelRandomizerIslandMode.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/framework/utils/SeededRandom.h"
#include "game/world/segments/LevelCollection.h"
#include "game/world/segments/PredefinedWorld.h"
#include "game/world/segments/PredefinedWorldCollection.h"
#include "game/world/segments/World.h"

void LevelRandomizerIslandMode::SetWorld(World* world, int seed, int numberOfLevelsBeforeBoss) {
  _world = world;
  // Seeding precedes the draws, which makes the seeded part of them repeatable. The old run is
  // dropped even when no world is given.
  SeededRandom::Seed(seed);
  _levels.clear();
  _returnedSegments = 0;
  if (!world) {
    eng::Debug::LogError("LevelRandomizerIslandMode.SetWorld: no world given, the run stays empty");
    return;
  }
  // A negative count would turn into a huge number in the casts to size_t below.
  numberOfLevelsBeforeBoss = std::max(numberOfLevelsBeforeBoss, 0);
  const PredefinedWorldCollection* predefined = world->GetPredefinedWorldCollection();
  if (const PredefinedWorld* run =
          predefined ? predefined->GetWorldIndexById(world->TimesCleared()) : nullptr) {
    const std::vector<LevelSegmentData*>& levels = run->GetLevels();
    if (levels.size() < static_cast<size_t>(numberOfLevelsBeforeBoss))
      eng::Debug::LogWarning("LevelRandomizerIslandMode.SetWorld: the hand-made run of " + world->name +
                             " holds fewer levels than asked; the run is shorter");
    // A hand-made run of 6 levels with 10 asked gives 6, and with boss and reward 8 entries; one
    // of 15 is cut to its first 10.
    const size_t count = std::min(levels.size(), static_cast<size_t>(numberOfLevelsBeforeBoss));
    _levels.assign(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(count));
    _levels.push_back(run->GetBoss());
    _levels.push_back(run->GetReward());
    return;
  }
  PreCalculateLevels(numberOfLevelsBeforeBoss);
}

// Appends to `_levels` without clearing it, relying on SetWorld to have done so. Asking for 10
// levels adds 12 entries.
void LevelRandomizerIslandMode::PreCalculateLevels(int numberOfLevelsBeforeBoss) {
  if (!_world) return;
  // Counts left from an earlier run would change the weights, and with them the outcome for the
  // same seed.
  ResetAppearances(_world->GetLevels());
  ResetAppearances(_world->GetBosses());
  ResetAppearances(_world->GetRewards());
  LevelSegmentData* previous = nullptr;
  for (int i = 0; i < numberOfLevelsBeforeBoss; ++i) {
    previous = GetRndSegmentByChance(_world->GetLevels(), previous);
    // A draw that finds nothing still takes its place as null, so the boss and reward keep their
    // positions.
    _levels.push_back(previous);
  }
  // Drawn after the levels from the same generator, so changing the number of levels can also
  // change which boss comes up.
  LevelSegmentData* boss = GetRndSegmentByChance(_world->GetBosses(), previous);
  _levels.push_back(boss);
  _levels.push_back(GetRndSegmentByChance(_world->GetRewards(), boss));
}

LevelSegmentData* LevelRandomizerIslandMode::GetNextSegment() {
  // A test segment is returned without moving the counter, so the prepared run stays where it was.
  if (_testSegment) return _testSegment;
  if (_returnedSegments < 0 || static_cast<size_t>(_returnedSegments) >= _levels.size()) return nullptr;
  return _levels[static_cast<size_t>(_returnedSegments++)];
}
