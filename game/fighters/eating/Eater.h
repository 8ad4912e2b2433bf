#pragma once
// Marks an object whose colliders bite: a bite trigger (EatEffectDetect) counts a bite whenever a
// collider of an object with this marker enters it.
#include "engine/core/Component.h"

class Eater : public eng::Component {
  ENG_TYPE(Eater, eng::Component)
};
