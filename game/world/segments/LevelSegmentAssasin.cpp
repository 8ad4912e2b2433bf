/*
 * Extends the base segment check with one on the criteria list, where a single criterion that is
 * not standing is enough; empty entries do not count.
 */
#include "game/world/segments/LevelSegmentAssasin.h"

#include "game/modes/criteria/Criteria.h"
#include "game/modes/criteria/Criterias.h"

void LevelSegmentAssasin::ValidateContent(eng::ContentIssues& issues) {
  // Runs first, so start position problems are reported even when the missing list ends this check
  // early.
  LevelSegment::ValidateContent(issues);
  const Criterias* criterias = _criterias.Get();
  if (!criterias) {
    issues.Report("_criterias", "a criteria segment needs its criteria list");
    return;
  }
  bool decisive = false;
  for (const eng::Ref<Criteria>& ref : criterias->GetList())
    if (const Criteria* criteria = ref.Get(); criteria && !criteria->IsStanding()) decisive = true;
  if (!decisive)
    issues.Report("_criterias",
                  "the criteria list needs a criterion that completes it (such as a kill criterion); "
                  "with only standing criteria the level cannot be won");
}
