#pragma once
// An enemy for an open arena with no ground to run along: besides the template's fixed-angle moves,
// its clips call two aimed ones. Both are ApplyMoveForce at the angle from the enemy's body to a
// point, so they weaken with lost life like every other move.
#include "game/fighters/enemies/AITemplate.h"

class AIChaser : public AITemplate {
  ENG_TYPE(AIChaser, AITemplate)

  // Towards the target's body; nothing while the target's body is missing or not simulated.
  void Charge(float power);
  // Towards the start point; nothing when the enemy stands on it.
  void ReturnHome(float power);

  static void Methods(eng::MethodTable<AIChaser>& m);
};
