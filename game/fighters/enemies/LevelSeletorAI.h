#pragma once
// The creature that wanders over the menu's level selector: a creature without AI that, every 2 to 3
// seconds of scaled engine time (starting in the frame it starts), pushes itself sideways by a
// random force of up to 300 with a chance of seven in ten.
#include "engine/core/Routine.h"
#include "game/fighters/body/Creature.h"

class LevelSeletorAI : public Creature {
  ENG_TYPE(LevelSeletorAI, Creature)

  void OnStart() override;

 private:
  eng::Routine Move();
};
