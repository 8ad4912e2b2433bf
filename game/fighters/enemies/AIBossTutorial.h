#pragma once
// The tutorial boss: a boss without ground-keeping forces, 20 life and plain strength, whose one move
// (Charge, called by its clips) lunges at the target when it is close, else only when there is
// ground ten units ahead.
#include "game/fighters/enemies/AITemplateBoss.h"

class AIBossTutorial : public AITemplateBoss {
  ENG_TYPE(AIBossTutorial, AITemplateBoss)

  static void Methods(eng::MethodTable<AIBossTutorial>& m);

  void OnStart() override;
  void Charge();
};
