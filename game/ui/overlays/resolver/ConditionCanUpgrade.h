#pragma once
// Holds while some upgrade of the tree is available and affordable.

#include "game/progression/upgrades/UpgradeTreeTemplate.h"
#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionCanUpgrade : public OverlayResolverCondition {
  ENG_TYPE(ConditionCanUpgrade, OverlayResolverCondition)

  UpgradeTreeTemplate* upgrades = nullptr;

  void Fields(eng::FieldVisitor& v) { v("upgrades", upgrades); }

  bool MeetsCondition() override;
};
