#pragma once
// The resurrect booster's visual: shown while uses are held, with the number of uses, and a play of
// _useAnimation's default clip each time a use is spent.
#include "engine/anim/Animation.h"
#include "game/economy/boosters/BoosterVisualCount.h"

class BoosterVisualHearts : public BoosterVisualCount {
  ENG_TYPE(BoosterVisualHearts, BoosterVisualCount)

  eng::Ref<eng::Animation> _useAnimation;
  void Fields(eng::FieldVisitor& v) { v("_useAnimation", _useAnimation); }

  void OnUpgradeUsed() override;
};
