#pragma once
// A butterfly: while it has life, the target is in reach and it is in its territory, it hovers (a
// lift off the ground under it, ledge keeping in the air too) and drifts towards a target farther
// than 5 units; its charge is a sideways dash.
#include "game/fighters/enemies/AITemplate.h"

class AIButterfly : public AITemplate {
  ENG_TYPE(AIButterfly, AITemplate)

  static constexpr float CHARGE = 1200;
  static constexpr float LIFT = -70;
  static constexpr float DRIFT = 20;
  static constexpr float DRIFT_BEYOND = 5;

  static void Methods(eng::MethodTable<AIButterfly>& m) { m.Add("Charge", &AIButterfly::Charge); }

  // Force (d x 1200, 0).
  void Charge();

 protected:
  void UpdateWhileAlive() override;
};
