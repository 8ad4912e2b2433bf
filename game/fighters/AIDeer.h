#pragma once
// A deer: leaps at its target, only from the ground.
#include "game/fighters/AITemplate.h"

class AIDeer : public AITemplate {
  ENG_TYPE(AIDeer, AITemplate)

  static constexpr float LEAP_X = 600;
  static constexpr float LEAP_Y = 700;

  static void Methods(eng::MethodTable<AIDeer>& m) { m.Add("Charge", &AIDeer::Charge); }

  // Force (d x 600, 700) towards the target's side; nothing in the air.
  void Charge();
};
