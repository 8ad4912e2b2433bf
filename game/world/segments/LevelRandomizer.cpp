/*
 * Draws a segment description by laying the weights end to end on a line and finding the range a
 * random value falls in. The ranges and appearance counts live on the descriptions themselves, so
 * they outlast a draw, and a new run has to reset the counts.
 */
#include "game/world/segments/LevelRandomizer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "game/framework/utils/SeededRandom.h"
#include "game/modes/GameData.h"
#include "game/world/segments/LevelCollection.h"

void LevelRandomizer::Fields(eng::FieldVisitor& v) {
  v("_testSegment", _testSegment);
  v("gameData", gameData);
}

LevelSegmentData* LevelRandomizer::GetRndSegmentByChance(const LevelCollection* collection,
                                                         const LevelSegmentData* oldSegment) {
  if (!collection) return nullptr;
  const std::vector<LevelSegmentData*>& levels = collection->GetLevels();
  const int maxAppearances = GetMaxAppearances(collection);

  // The first reward whose roll succeeds ends the draw before the seeded generator is touched.
  // Rewards that fail their roll still take part in the weighted draw below.
  for (LevelSegmentData* level : levels) {
    if (!level || level->GetSegmentType() != LevelSegmentData::Types::REWARD) continue;
    if (eng::Random::value() <= level->GetRarity()) {
      level->Picked();
      return level;
    }
  }

  std::vector<LevelSegmentData*> candidates;
  float total = 0;
  for (LevelSegmentData* level : levels) {
    if (!level) continue;
    const float weight = level->GetChance(oldSegment, maxAppearances, gameData);
    // Left out before a range is set, so a range kept from an earlier draw cannot match; the
    // search below goes through the candidates alone.
    if (weight == 0) continue;
    const float start = total;
    total += weight;
    level->SetChanceSettings(start, total);
    candidates.push_back(level);
  }
  // Drawn also without candidates: every draw that gets here consumes one seeded value.
  const float r = SeededRandom::Range(0.0f, total);
  // Weights 2, 0 and 3 give the ranges 0 to 2 and 2 to 5: a value of 4 picks the third
  // description, and exactly 2 picks the first.
  for (LevelSegmentData* level : candidates) {
    if (level->GetChanceStart() <= r && r <= level->GetChanceEnd()) {
      level->Picked();
      return level;
    }
  }
  return nullptr;
}

int LevelRandomizer::GetMaxAppearances(const LevelCollection* collection) {
  int most = 0;
  if (!collection) return most;
  for (const LevelSegmentData* level : collection->GetLevels())
    if (level) most = std::max(most, level->appearances);
  return most;
}

void LevelRandomizer::ResetAppearances(const LevelCollection* collection) {
  if (!collection) return;
  for (LevelSegmentData* level : collection->GetLevels())
    if (level) level->appearances = 0;
}
