#pragma once
// The boss introduction's stage: key frames of its clip play the boss's entrance and the speed
// lines, and at the end resume the paused layers, end the introduction's breaker (raising its Done)
// and remove the breaker's object.
#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "game/modes/Breaker.h"

class PauseControls;

class BossIntro : public eng::Component {
  ENG_TYPE(BossIntro, eng::Component)

  eng::Ref<eng::Animation> _bossIntroAnimation;
  eng::Ref<eng::Animation> _lineEffectAnimation;
  eng::Ref<Breaker> breaker;
  eng::Ref<PauseControls> pauseControls;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<BossIntro>& m);

  void PlayBossIntro();
  void PlayLineEffect();
  void AnimationDone();
};
