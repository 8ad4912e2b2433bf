#pragma once
// The player cannot be pushed while the effect lives: the PushForce on the effect's object or above
// it cancels others' pushes, and afterwards gets back the setting it had.
#include "engine/core/Ref.h"
#include "game/world/pickups/FoundValue.h"
#include "game/world/pickups/PowerupEffect.h"

class PushForce;

class PowerupCantBePushed : public PowerupEffect {
  ENG_TYPE(PowerupCantBePushed, PowerupEffect)

  eng::Ref<PushForce> _pushForce;

  void OnStart() override;
  void OnDestroy() override;

 private:
  FoundValue<bool> _cancels;
};
