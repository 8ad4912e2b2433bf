#pragma once
// Plays the level-up clip (the first state of its clip player, stopping the others) when it starts
// and every time the reached level changes.
#include "engine/core/Ref.h"
#include "game/progression/rewards/RewardLadderConnection.h"

namespace eng {
class Animation;
}

class XPLevelUpAnimation : public RewardLadderConnection {
  ENG_TYPE(XPLevelUpAnimation, RewardLadderConnection)

  eng::Ref<eng::Animation> _animation;
  void Fields(eng::FieldVisitor& v);

  void OnChanged() override;
};
