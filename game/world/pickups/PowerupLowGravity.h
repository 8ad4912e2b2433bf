#pragma once
// Low gravity for the player's body while the effect lives. On its end it puts back the gravity
// scale it found, unless something else (a poison, another effect) changed the scale since: then
// that later change owns the gravity and is left alone. A fixed restore could leave a poisoned
// fighter falling upward.
#include "engine/core/Ref.h"
#include "game/world/pickups/FoundValue.h"
#include "game/world/pickups/PowerupEffect.h"

namespace eng {
class Rigidbody2D;
}

class PowerupLowGravity : public PowerupEffect {
  ENG_TYPE(PowerupLowGravity, PowerupEffect)

  static constexpr float LOW_GRAVITY_SCALE = 0.5f;

  eng::Ref<eng::Rigidbody2D> _targetRigidbody;

  void OnStart() override;
  void OnDestroy() override;

 private:
  FoundValue<float> _gravity;
};
