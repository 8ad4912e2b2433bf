#pragma once
// Holds when the upgrade is available and its screen was never shown.

#include "game/progression/upgrades/UpgradeBrumlo.h"
#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

class ConditionPowerMoveHelp : public OverlayResolverCondition {
  ENG_TYPE(ConditionPowerMoveHelp, OverlayResolverCondition)

  UpgradeBrumlo* upgrade = nullptr;

  void Fields(eng::FieldVisitor& v) { v("upgrade", upgrade); }

  bool MeetsCondition() override;
};
