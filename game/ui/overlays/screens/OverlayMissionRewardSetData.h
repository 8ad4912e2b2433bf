#pragma once
// The mission-complete screen's notification setter: as the boss reward's (the translated label,
// popped by ShowNotification from the step's clip).
#include "game/ui/overlays/screens/OverlayBossRewardSetData.h"

class OverlayMissionRewardSetData : public OverlayBossRewardSetData {
  ENG_TYPE(OverlayMissionRewardSetData, OverlayBossRewardSetData)

  void Fields(eng::FieldVisitor&) {}
};
