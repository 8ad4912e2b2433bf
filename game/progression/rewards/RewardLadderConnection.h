#pragma once
// Base of components that follow the reward ladder's reached level: from its start until it is
// destroyed OnChanged runs on every RewardLadder::Changed, and once when it starts.
#include "engine/core/Component.h"

class RewardLadder;

class RewardLadderConnection : public eng::Component {
  ENG_TYPE(RewardLadderConnection, eng::Component)

  RewardLadder* ladder = nullptr;
  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  // Here: nothing.
  virtual void OnChanged() {}
};
