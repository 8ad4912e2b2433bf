#pragma once
// An enemy that only stands, senses and takes hits (a tutorial step holds one).
#include "game/fighters/enemies/AITemplate.h"

class AIInactive : public AITemplate {
  ENG_TYPE(AIInactive, AITemplate)
};
