#pragma once
// A power-up pickup: collected like any pickup; the PowerupInstantiator of the collector grants its
// effect template.
#include "game/world/pickups/Collectable.h"
#include "game/world/pickups/PowerupEffect.h"

class PowerupCollectable : public Collectable {
  ENG_TYPE(PowerupCollectable, Collectable)

  PowerupEffect* effect = nullptr;  // the effect template

  void Fields(eng::FieldVisitor& v) { v("effect", effect); }
};
