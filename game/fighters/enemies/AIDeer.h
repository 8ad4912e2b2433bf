#pragma once
// A deer: leaps at its target, only from the ground.
#include "game/fighters/enemies/AILeaper.h"

class AIDeer : public AILeaper {
  ENG_TYPE(AIDeer, AILeaper)
};
