#pragma once
// The boss introduction of the island run: hidden until the rules reach a world's boss level
// (BossReached), then shown playing its "Show" clip. Key frames of the clip call Pause (nothing),
// Resume (a camera shake and the rumble) and AnimationDone.
#include "engine/anim/Animation.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Ref.h"
#include "game/modes/Breaker.h"

class RulesIsland;

class BossBreaker : public Breaker {
  ENG_TYPE(BossBreaker, Breaker)

  // The scene's island rules; none finds the scene's rules object when starting.
  // The scene's island rules; none finds the scene's rules object when starting.
  eng::Ref<RulesIsland> _rules;
  eng::Ref<eng::Animation> _animation;
  eng::Ref<eng::SoundSource> _soundRumble;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<BossBreaker>& m);

  void OnStart() override;
  void OnDestroy() override;
  void Pause() {}
  void Resume();

 private:
  void OnBossReached();
  bool _listening = false;
};
