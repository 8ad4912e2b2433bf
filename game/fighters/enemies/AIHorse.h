#pragma once
// A horse: leaps at its target, only from the ground.
#include "game/fighters/enemies/AILeaper.h"

class AIHorse : public AILeaper {
  ENG_TYPE(AIHorse, AILeaper)
};
