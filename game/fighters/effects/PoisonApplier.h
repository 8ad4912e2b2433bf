#pragma once
// Poisons what it touches: when a 2D collision of its object begins, the PoisonReceiver on the
// object it hit (that object only, not its parents) is applied, when there is one.
#include "game/fighters/effects/CreatureEffectApplier.h"

class PoisonApplier : public CreatureEffectApplier {
  ENG_TYPE(PoisonApplier, CreatureEffectApplier)

  void OnCollisionEnter(const eng::Collision2D& collision) override;
};
