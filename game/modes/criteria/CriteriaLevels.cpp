/*
 * Selects the level to play from a stored preference and advances that preference on a win.
 * OnCreate activates one segment, hands it to the rules and the overlay, and subscribes to its
 * criteria list; OnLevelWon writes the next index, which takes effect when OnCreate next reads it.
 */
#include "game/modes/criteria/CriteriaLevels.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/modes/criteria/ConditionsOverlay.h"
#include "game/modes/criteria/Criteria.h"
#include "game/modes/criteria/Criterias.h"
#include "game/modes/criteria/RulesAssasin.h"
#include "game/world/segments/LevelSegmentAssasin.h"

void CriteriaLevels::Fields(eng::FieldVisitor& v) {
  v("levels", levels);
  v("rules", rules);
  v("conditionsOverlay", conditionsOverlay);
  v("_progressKey", _progressKey);
}

void CriteriaLevels::ValidateContent(eng::ContentIssues& issues) {
  if (levels.empty()) issues.Report("levels", "expected at least one criteria level");
  for (const auto& level : levels)
    if (!level) issues.Report("levels", "expected a criteria segment (LevelSegmentAssasin) in every entry");
  if (!rules) issues.Report("rules", "expected the challenge's rules (RulesAssasin)");
  if (_progressKey.empty()) issues.Report("_progressKey", "expected the preference name of the player's level");
}

int CriteriaLevels::CurrentLevel() const {
  // Needed before the clamp, whose upper bound would be -1 without levels, below the lower bound.
  if (levels.empty()) return 0;
  // With three levels a stored 7 gives 2 and a stored -1 gives 0.
  return std::clamp(eng::Prefs::GetInt(_progressKey, 0), 0, Count() - 1);
}

void CriteriaLevels::OnCreate() {
  _index = CurrentLevel();
  for (int i = 0; i < Count(); ++i)
    if (LevelSegmentAssasin* level = levels[static_cast<size_t>(i)].Get()) level->gameObject().SetActive(i == _index);
  LevelSegmentAssasin* current = levels.empty() ? nullptr : levels[static_cast<size_t>(_index)].Get();
  _current.Reset(current);
  if (!current) {
    eng::Debug::LogError("CriteriaLevels on " + gameObject().name + ": no criteria level to play");
    return;
  }
  if (RulesAssasin* r = rules.Get()) r->levelSegment.Reset(current);
  // Done at creation because the overlay builds its lines from levelSegment in its OnStart.
  if (ConditionsOverlay* overlay = conditionsOverlay.Get()) overlay->levelSegment.Reset(current);
  if (Criterias* criterias = current->GetCriterias()) {
    criterias->Fulfilled.Add(this, &CriteriaLevels::OnLevelWon);
    // Remembers the list actually subscribed to, so OnDestroy removes the handler from that one.
    _followed.Reset(criterias);
  }
}

void CriteriaLevels::OnDestroy() {
  if (Criterias* criterias = _followed.Get()) criterias->Fulfilled.Remove(this, &CriteriaLevels::OnLevelWon);
  _followed.Reset();
}

void CriteriaLevels::OnLevelWon() {
  if (levels.empty()) return;
  // Counts from the level being played, not the stored value, so a repeated win report cannot skip
  // a level. With three levels, winning index 1 stores 2, and winning index 2 stores 2 again.
  eng::Prefs::SetInt(_progressKey, std::min(_index + 1, Count() - 1));
}
