#pragma once
// A practice target: an enemy that only stands, senses and takes hits.
#include "game/fighters/enemies/AITemplate.h"

class AIPracticeTarget : public AITemplate {
  ENG_TYPE(AIPracticeTarget, AITemplate)
};
