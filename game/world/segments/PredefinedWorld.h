#pragma once
// A hand-made run of one world: at least as many levels as a world plays before its boss, then the
// boss and the reward segment.
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Asset.h"
#include "game/world/segments/LevelSegmentData.h"

class PredefinedWorld : public eng::Asset, public eng::ContentValidated {
  ENG_TYPE(PredefinedWorld, eng::Asset)

  std::vector<LevelSegmentData*> _levels;
  LevelSegmentData* _boss = nullptr;
  LevelSegmentData* _reward = nullptr;
  void Fields(eng::FieldVisitor& v) {
    v("_levels", _levels);
    v("_boss", _boss);
    v("_reward", _reward);
  }

  // Refuses a run the island cannot play through: fewer levels than the island plays before its
  // boss, an empty level entry, or no boss or reward segment.
  void ValidateContent(eng::ContentIssues& issues) override;

  const std::vector<LevelSegmentData*>& GetLevels() const { return _levels; }
  LevelSegmentData* GetBoss() const { return _boss; }
  LevelSegmentData* GetReward() const { return _reward; }
};
