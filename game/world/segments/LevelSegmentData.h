#pragma once
// The description of one segment template: where the template is stored, the venue it dresses,
// its type, its weight in the draw, the session from which it may be drawn, and how often the draw
// picked it. The appearance counter and the draw interval are run-time state kept in the loaded
// asset until the program quits; the randomizers reset the counter when they fix a new run.
#include <string>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Asset.h"

class GameData;
class VenueAssetsData;

class LevelSegmentData : public eng::Asset, public eng::ContentValidated {
  ENG_TYPE(LevelSegmentData, eng::Asset)

  enum class Types { STANDARD = 0, REWARD = 1 };

  // The template's resource path; LevelCacher::ConvertPath turns it into a resource name.
  std::string levelPath;
  VenueAssetsData* _venue = nullptr;
  Types _type = Types::STANDARD;
  // Base weight; for REWARD also the probability of its direct chance.
  float _rarity = 1;
  // Left out of the draw while the session counter is below this.
  int _introduceAfterXTries = 0;
  // Weight added per appearance that this description lags behind the most-shown of its collection.
  float increaseChangeByXWhenShowedLessThanOthers = 10000;
  int appearances = 0;
  float _chanceStart = 0;
  float _chanceEnd = 0;

  void Fields(eng::FieldVisitor& v);
  // `levelPath` must name a template whose root is a LevelSegment.
  void ValidateContent(eng::ContentIssues& issues) override;

  // 0 while `gameData` is set and its session counter is below the introduction threshold; else
  // rarity + bonus x (maxAppearance - appearances). `oldSegment` has no effect.
  float GetChance(const LevelSegmentData* oldSegment, int maxAppearance, const GameData* gameData) const;
  void Picked() { ++appearances; }
  void SetChanceSettings(float start, float end) {
    _chanceStart = start;
    _chanceEnd = end;
  }
  float GetRarity() const { return _rarity; }
  // The segment type (GetType is the reflected class).
  Types GetSegmentType() const { return _type; }
  VenueAssetsData* GetVenue() const { return _venue; }
  float GetChanceStart() const { return _chanceStart; }
  float GetChanceEnd() const { return _chanceEnd; }
  // The asset name in lower case without any "(clone)" or "segment_".
  std::string GetSegmentId() const;
};

ENG_ENUM(LevelSegmentData::Types, {"STANDARD", 0}, {"REWARD", 1})
