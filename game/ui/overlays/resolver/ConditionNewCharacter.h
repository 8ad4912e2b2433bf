#pragma once
// Holds while the collection has a new skin that was not shown yet.

#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionNewCharacter : public OverlayResolverCondition {
  ENG_TYPE(ConditionNewCharacter, OverlayResolverCondition)

  SkinCollection* collection = nullptr;
  // Held for authoring; not read.
  RewardLadder* ladder = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("collection", collection);
    v("ladder", ladder);
  }

  bool MeetsCondition() override;
};
