#pragma once
// The segment of the criteria challenge: a hand-made segment that carries the level's criteria list.
// Content check: the list must be set, and hold at least one criterion that is not standing (one
// whose report can complete the set), or the level could never be won.
#include "engine/core/Ref.h"
#include "game/world/segments/LevelSegment.h"

class Criterias;

class LevelSegmentAssasin : public LevelSegment {
  ENG_TYPE(LevelSegmentAssasin, LevelSegment)

  eng::Ref<Criterias> _criterias;
  void Fields(eng::FieldVisitor& v) { v("_criterias", _criterias); }
  void ValidateContent(eng::ContentIssues& issues) override;

  Criterias* GetCriterias() const { return _criterias.Get(); }
};
