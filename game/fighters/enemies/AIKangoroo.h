#pragma once
// A kangaroo: jumps back towards its start point, harder the farther it is, only from the ground.
#include "game/fighters/enemies/AITemplate.h"

class AIKangoroo : public AITemplate {
  ENG_TYPE(AIKangoroo, AITemplate)

  static void Methods(eng::MethodTable<AIKangoroo>& m) { m.Add("Jump", &AIKangoroo::Jump); }

  // Force (GetDeltaXToOrigin() x 100, 1150).
  void Jump();
};
