#pragma once
// The level-up screen's notification setter: as the boss reward's, and it shows the level before
// (claimed level + 1) and after (claimed level + 2).
#include "game/ui/overlays/screens/OverlayBossRewardSetData.h"

class RewardLadder;

class OverlayLevelUpSetData : public OverlayBossRewardSetData {
  ENG_TYPE(OverlayLevelUpSetData, OverlayBossRewardSetData)

  eng::Ref<eng::Text> _levelBefore;
  eng::Ref<eng::Text> _levelAfter;
  RewardLadder* _rewardLadder = nullptr;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
};
