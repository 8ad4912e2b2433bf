#pragma once
// Base of the animals whose charge is a leap at the target: force (d x 600, 700) towards the
// target's side, only from the ground.
#include "game/fighters/enemies/AITemplate.h"

class AILeaper : public AITemplate {
  ENG_TYPE(AILeaper, AITemplate)

  static constexpr float LEAP_X = 600;
  static constexpr float LEAP_Y = 700;

  static void Methods(eng::MethodTable<AILeaper>& m) { m.Add("Charge", &AILeaper::Charge); }

  void Charge();
};
