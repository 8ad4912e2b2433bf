#pragma once
// A boss and its companion tied by a rope: the rope pair under its own name, so templates tell a
// boss pair from an ordinary one.
#include "game/world/segments/CreatureInstantiatorWithRope.h"

class BossInstantiatorWithRope : public CreatureInstantiatorWithRope {
  ENG_TYPE(BossInstantiatorWithRope, CreatureInstantiatorWithRope)
};
