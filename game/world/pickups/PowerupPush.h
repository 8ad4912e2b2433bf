#pragma once
// Keeps pushing every body near it away: each unpaused frame, after the countdown, a force of
// PUSH_FORCE away from the effect on the attached body of every collider within _radius on the
// _mask layers, except the player's own collider and any other collider on the player's body. It goes on
// while the closing clip plays.
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/world/pickups/PowerupEffect.h"

namespace eng {
class Collider2D;
}

class PowerupPush : public PowerupEffect {
  ENG_TYPE(PowerupPush, PowerupEffect)

  static constexpr float PUSH_FORCE = 100;

  eng::LayerMask _mask;
  float _radius = 3;
  eng::Ref<eng::Collider2D> _thisCollider;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void UpdateWithPause() override;
};
