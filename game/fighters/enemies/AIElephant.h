#pragma once
// An elephant: every charge goes the way the target was at its first charge, also after the target
// has passed it. Every charge counts; only one from the ground pushes.
#include "game/fighters/enemies/AITemplate.h"

class AIElephant : public AITemplate {
  ENG_TYPE(AIElephant, AITemplate)

  static void Methods(eng::MethodTable<AIElephant>& m) { m.Add("Charge", &AIElephant::Charge); }

  void Charge();
  int Bursts() const { return _bursts; }

 private:
  float _speedX = 600;  // its sign is fixed at the first charge
  int _bursts = 0;
};
