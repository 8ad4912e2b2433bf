#pragma once
// A crocodile: its first charge goes towards the target, every later one the other way than the
// one before. Every charge counts; only one from the ground pushes.
#include "game/fighters/enemies/AITemplate.h"

class AICrocodile : public AITemplate {
  ENG_TYPE(AICrocodile, AITemplate)

  static constexpr float CHARGE = 1400;

  static void Methods(eng::MethodTable<AICrocodile>& m) { m.Add("Charge", &AICrocodile::Charge); }

  void Charge();
  int Bursts() const { return _bursts; }

 private:
  int _bursts = 0;  // charges so far, plus 1 if the first went left
};
