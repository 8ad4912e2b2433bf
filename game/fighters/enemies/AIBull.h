#pragma once
// A bull: charges along the ground (in the air as well) and keeps itself away from ledges.
#include "game/fighters/enemies/AITemplate.h"

class AIBull : public AITemplate {
  ENG_TYPE(AIBull, AITemplate)

  static constexpr float CHARGE = 1500;

  static void Methods(eng::MethodTable<AIBull>& m) { m.Add("Charge", &AIBull::Charge); }

  // Force (d x 1500, 0), grounded or not.
  void Charge();

 protected:
  // The template's sensing, then StayOnLand(400, 0.1, grounded only).
  void UpdateWhileAlive() override;
};
