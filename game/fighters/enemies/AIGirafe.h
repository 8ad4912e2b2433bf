#pragma once
// A giraffe: keeps itself away from ledges while it has life and, between StartPush and StopPush,
// leans into its target along the ground.
#include "game/fighters/enemies/AITemplate.h"

class AIGirafe : public AITemplate {
  ENG_TYPE(AIGirafe, AITemplate)

  float forceX = 40;

  void Fields(eng::FieldVisitor& v) {
    v("forceX", forceX);
  }
  static void Methods(eng::MethodTable<AIGirafe>& m) {
    m.Add("StartPush", &AIGirafe::StartPush);
    m.Add("StopPush", &AIGirafe::StopPush);
  }

  void StartPush() { _push = true; }
  void StopPush() { _push = false; }
  bool IsPushing() const { return _push; }

 protected:
  void UpdateWhileAlive() override;

 private:
  bool _push = false;
};
