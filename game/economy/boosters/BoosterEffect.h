#pragma once
// Reacts each time a use of its booster is spent. Subscribes when it starts and unsubscribes when
// destroyed (not when disabled).
#include "engine/core/Component.h"
#include "game/economy/boosters/Booster.h"

class BoosterEffect : public eng::Component {
  ENG_TYPE(BoosterEffect, eng::Component)

  Booster* _upgrade = nullptr;
  void Fields(eng::FieldVisitor& v) { v("_upgrade", _upgrade); }

  void OnStart() override;
  void OnDestroy() override;
  // Runs once per spent use; empty here.
  virtual void UpgradeUsed() {}

 private:
  void HandleUsed() { UpgradeUsed(); }
};
