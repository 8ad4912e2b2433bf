#pragma once
// Marks the things that put effects on fighters.
#include "engine/core/Component.h"

class CreatureEffectApplier : public eng::Component {
  ENG_TYPE(CreatureEffectApplier, eng::Component)
};
