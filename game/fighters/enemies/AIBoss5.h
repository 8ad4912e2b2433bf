#pragma once
// The fifth boss: fights in a cycle of its own rather than from its clips. Moving, it announces an
// attack after 0.25 s and after 1 s plays the next move of the cycle: the spring glove first, then
// (only from the ground; in the air it tries again next cycle) a lunge at the target; after each it
// waits 0.5 s, holding on to the land. The moves are named once, in its move table (MOVES), which
// the cycle walks by name like a clip would.
#include <array>

#include "game/fighters/enemies/AITemplateBoss.h"

class BossSpringPunch;

class AIBoss5 : public AITemplateBoss {
  ENG_TYPE(AIBoss5, AITemplateBoss)

  enum class Mode { Moving = 0, Waiting = 1 };

  // The move table, in cycle order: entry `_attacks` is played when a moving phase ends.
  static constexpr std::array<const char*, 2> MOVES = {"FireGlove", "Lunge"};
  static constexpr float ANNOUNCE_TIME = 0.25f;
  static constexpr float MOVING_TIME = 1;
  static constexpr float WAITING_TIME = 0.5f;

  float _modeTime = 0.75f;
  int _attacks = 0;
  eng::Ref<BossSpringPunch> _springBoxingGlove;
  Mode _mode = Mode::Moving;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<AIBoss5>& m);
  void ValidateContent(eng::ContentIssues& issues) override;

  void OnStart() override;
  void OnDestroy() override;
  void Died(eng::Vec2 pos) override;

  // ---- moves (the table's entries) ----
  // Fires the glove; the next move of the cycle is the lunge.
  void FireGlove();
  // From the ground only: the glove is next again, and the boss leaps at the target.
  void Lunge();

 protected:
  void UpdateWhileAlive() override;
};

ENG_ENUM(AIBoss5::Mode, {"Moving", 0}, {"Waiting", 1})
