/*
 * Checks a hand-made run against the island's own level count, reporting every problem it finds in
 * one pass instead of stopping at the first.
 */
#include "game/world/segments/PredefinedWorld.h"

#include <string>

#include "game/modes/RulesIsland.h"

void PredefinedWorld::ValidateContent(eng::ContentIssues& issues) {
  if (_levels.size() < static_cast<size_t>(RulesIsland::LEVEL_BEFORE_BOSS))
    issues.Report("_levels", "a hand-made run needs at least " + std::to_string(RulesIsland::LEVEL_BEFORE_BOSS) +
                                 " levels, one for each level before the boss; found " +
                                 std::to_string(_levels.size()));
  // Levels beyond the required count are accepted, but their entries must be set too.
  for (size_t i = 0; i < _levels.size(); ++i)
    if (!_levels[i]) issues.Report("_levels/" + std::to_string(i), "expected a segment description, found null");
  if (!_boss) issues.Report("_boss", "a hand-made run needs its boss segment, found null");
  if (!_reward) issues.Report("_reward", "a hand-made run needs its reward segment, found null");
}
