#pragma once
// The fourth boss: charges at a close target and fires its cannon, which aims at `target` until a
// clip turns auto-aim on (then at the nearest fighter). Its moves are called by its clips through
// key-frame events; the cannon stops for good when the boss dies.
#include "game/fighters/enemies/AITemplateBoss.h"

class BossCannon;

class AIBoss4 : public AITemplateBoss {
  ENG_TYPE(AIBoss4, AITemplateBoss)

  eng::Ref<BossCannon> _cannon;
  float xPower = 2500;
  float yPower = 500;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<AIBoss4>& m);
  void ValidateContent(eng::ContentIssues& issues) override;

  void OnStart() override;
  void Died(eng::Vec2 pos) override;

  // ---- moves ----
  void Charge1();
  void EnableAutoAim();
  void DisableAutoAim();
  void FireCannon();
};
