#pragma once
// A horse: leaps at its target, only from the ground.
#include "game/fighters/AITemplate.h"

class AIHorse : public AITemplate {
  ENG_TYPE(AIHorse, AITemplate)

  static constexpr float LEAP_X = 600;
  static constexpr float LEAP_Y = 700;

  static void Methods(eng::MethodTable<AIHorse>& m) { m.Add("Charge", &AIHorse::Charge); }

  // Force (d x 600, 700) towards the target's side; nothing in the air.
  void Charge();
};
