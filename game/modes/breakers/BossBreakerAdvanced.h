#pragma once
// A boss introduction that owns the mix: the "BossIntro" snapshot while it plays, "LevelStart"
// again (both at once, no fade) before it raises Done.
#include "game/modes/Breaker.h"

class BossBreakerAdvanced : public Breaker {
  ENG_TYPE(BossBreakerAdvanced, Breaker)

  static constexpr const char* SNAPSHOT_INTRO = "BossIntro";
  static constexpr const char* SNAPSHOT_LEVEL = "LevelStart";

  void OnStart() override;
  void AnimationDone() override;
};
