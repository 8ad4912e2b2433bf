/*
 * Computes a segment's selection weight from its rarity and how far it lags behind in appearances,
 * and derives a plain id from its object name.
 */
#include "game/world/LevelSegmentData.h"

#include <algorithm>
#include <cctype>

#include "game/modes/GameData.h"
#include "game/world/VenueAssetsData.h"

void LevelSegmentData::Fields(eng::FieldVisitor& v) {
  v("levelPath", levelPath);
  v("_venue", _venue);
  v("_type", _type);
  v("_rarity", _rarity);
  v("_introduceAfterXTries", _introduceAfterXTries);
  v("increaseChangeByXWhenShowedLessThanOthers", increaseChangeByXWhenShowedLessThanOthers);
}

float LevelSegmentData::GetChance(const LevelSegmentData*, int maxAppearance,
                                  const GameData* gameData) const {
  // A zero weight holds the segment back until the session id reaches the threshold; without game
  // data this gate is skipped.
  if (gameData && gameData->SessionId() < _introduceAfterXTries) return 0;
  // The lag is taken in 64 bits: counters near the int limits must not overflow.
  const long long lag = static_cast<long long>(maxAppearance) - appearances;
  // With rarity 1, increase 0.5, maximum 4 and 2 appearances the weight is 2. The result is not
  // clamped.
  return _rarity + increaseChangeByXWhenShowedLessThanOthers * static_cast<float>(lag);
}

std::string LevelSegmentData::GetSegmentId() const {
  std::string id = name;
  // Lower case comes first because the pieces below are matched in lower case:
  // "Segment_Forest(Clone)" becomes "forest".
  std::transform(id.begin(), id.end(), id.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const std::string piece : {"(clone)", "segment_"}) {
    for (size_t at = id.find(piece); at != std::string::npos; at = id.find(piece)) id.erase(at, piece.size());
  }
  return id;
}
