#pragma once
// The challenge's set of levels: one criteria segment of `levels` is played per visit of the scene.
// When created (before the rules on the same object) it shows the current level, hides the others
// and points the rules and the conditions overlay at it. Winning a level moves the player's
// progress (the preference `_progressKey`) to the next one, so the next visit plays it; a lost
// level is played again; after the last level the last one stays. A stored index out of range
// (an edited or older record) plays the nearest level.
#include <string>
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ConditionsOverlay;
class Criterias;
class LevelSegmentAssasin;
class RulesAssasin;

class CriteriaLevels : public eng::Component, public eng::ContentValidated {
  ENG_TYPE(CriteriaLevels, eng::Component)

  std::vector<eng::Ref<LevelSegmentAssasin>> levels;
  eng::Ref<RulesAssasin> rules;
  eng::Ref<ConditionsOverlay> conditionsOverlay;
  std::string _progressKey = "criteria_level";
  void Fields(eng::FieldVisitor& v);
  void ValidateContent(eng::ContentIssues& issues) override;

  void OnCreate() override;
  void OnDestroy() override;

  // The stored level, within the set (0 without levels).
  int CurrentLevel() const;
  LevelSegmentAssasin* Current() const { return _current.Get(); }
  int Count() const { return static_cast<int>(levels.size()); }

 private:
  void OnLevelWon();

  eng::Ref<LevelSegmentAssasin> _current;
  eng::Ref<Criterias> _followed;
  int _index = 0;
};
