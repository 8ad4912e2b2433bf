/*
 * Tests whether the prize manager lists anything ungranted; without a manager it fails.
 */
#include "game/ui/overlays/resolver/ConditionNewPrize.h"

#include "game/progression/prizes/PrizeManager.h"

bool ConditionNewPrize::MeetsCondition() {
  PrizeManager* prizes = PrizeManager::script();
  return prizes && !prizes->GetItemsNotGranted().empty();
}
