#pragma once
// The tutorial's boss introduction: plays its "Show" clip when it starts; key frames call Pause
// (nothing), Resume (a camera shake and the rumble) and AnimationDone.
#include "engine/anim/Animation.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Ref.h"
#include "game/modes/Breaker.h"

class RulesIsland;

class BossBreakerTutorial : public Breaker {
  ENG_TYPE(BossBreakerTutorial, Breaker)

  eng::Ref<RulesIsland> _rules;
  eng::Ref<eng::Animation> _animation;
  eng::Ref<eng::SoundSource> _soundRumble;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<BossBreakerTutorial>& m);

  void OnStart() override;
  void Pause() {}
  void Resume();
};
