/*
 * Supplies the draw with a segment's weight and derives the segment's plain identifier from its
 * asset name. The content check resolves the template path through LevelCacher::ConvertPath and
 * stops at an empty path, since there is then nothing to look up.
 */
#include "game/world/segments/LevelSegmentData.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/ContentDatabase.h"
#include "game/modes/GameData.h"
#include "game/world/segments/LevelCacher.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/props/VenueAssetsData.h"

void LevelSegmentData::Fields(eng::FieldVisitor& v) {
  v("levelPath", levelPath);
  v("_venue", _venue);
  v("_type", _type);
  v("_rarity", _rarity);
  v("_introduceAfterXTries", _introduceAfterXTries);
  v("increaseChangeByXWhenShowedLessThanOthers", increaseChangeByXWhenShowedLessThanOthers);
}

void LevelSegmentData::ValidateContent(eng::ContentIssues& issues) {
  if (levelPath.empty()) {
    issues.Report("levelPath", "expected the path of a segment template, found none");
    return;
  }
  const std::string resource = LevelCacher::ConvertPath(levelPath);
  const eng::GameObject* templ = issues.database().FindTemplate(resource);
  if (!templ)
    issues.Report("levelPath", "no segment template templates/" + resource + ".json");
  else if (!templ->GetComponent<LevelSegment>())
    issues.Report("levelPath", "templates/" + resource + ".json has no LevelSegment on its root");
}

float LevelSegmentData::GetChance(const LevelSegmentData*, int maxAppearance,
                                  const GameData* gameData) const {
  if (gameData && gameData->SessionId() < _introduceAfterXTries) return 0;
  // The lag is taken in 64 bits: counters near the int limits must not overflow.
  const long long lag = static_cast<long long>(maxAppearance) - appearances;
  // With rarity 1, a bonus of 10000 and a maximum of 3 appearances, a segment shown once weighs 1
  // + 10000 x 2 = 20001, while one shown 3 times weighs just 1. Rarity therefore mainly decides
  // between segments shown equally often.
  return _rarity + increaseChangeByXWhenShowedLessThanOthers * static_cast<float>(lag);
}

std::string LevelSegmentData::GetSegmentId() const {
  std::string id = name;
  std::transform(id.begin(), id.end(), id.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The pieces are in lower case, so the name must be lowered first: "Segment_Cave(Clone)" becomes
  // "cave". Each search restarts at the beginning and so also finds a piece formed by joining the
  // text around an erased one.
  for (const std::string piece : {"(clone)", "segment_"}) {
    for (size_t at = id.find(piece); at != std::string::npos; at = id.find(piece)) id.erase(at, piece.size());
  }
  return id;
}
