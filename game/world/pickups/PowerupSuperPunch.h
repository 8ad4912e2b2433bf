#pragma once
// Double hit strength: the PushForce on the effect's object or above it hits with multiplier 2
// while the effect lives, and gets back the multiplier it had (unless changed since by another).
#include "engine/core/Ref.h"
#include "game/world/pickups/FoundValue.h"
#include "game/world/pickups/PowerupEffect.h"

class PushForce;

class PowerupSuperPunch : public PowerupEffect {
  ENG_TYPE(PowerupSuperPunch, PowerupEffect)

  static constexpr float SUPER_MULTIPLIER = 2;

  eng::Ref<PushForce> _pushForce;

  void OnStart() override;
  void OnDestroy() override;

 private:
  FoundValue<float> _multiplier;
};
