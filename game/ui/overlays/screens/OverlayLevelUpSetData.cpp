/*
 * Adds two level numbers to the base label, both taken from one ladder index; without a ladder
 * they keep their existing text.
 */
#include "game/ui/overlays/screens/OverlayLevelUpSetData.h"

#include <string>

#include "game/progression/rewards/RewardLadder.h"

void OverlayLevelUpSetData::Fields(eng::FieldVisitor& v) {
  v("_levelBefore", _levelBefore);
  v("_levelAfter", _levelAfter);
  v("_rewardLadder", _rewardLadder);
}

void OverlayLevelUpSetData::OnStart() {
  OverlayBossRewardSetData::OnStart();
  if (!_rewardLadder) return;
  const int claimed = _rewardLadder->OldIndex();
  // An index of 4 shows 5 and then 6.
  if (_levelBefore) _levelBefore->SetText(std::to_string(claimed + 1));
  if (_levelAfter) _levelAfter->SetText(std::to_string(claimed + 2));
}
