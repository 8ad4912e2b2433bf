#pragma once
// The logo interlude of the menu scene: when it starts it plays its object's animation (the default
// clip), whose key frames call PlayGong, PlaySwoosh1 and, at the end, AnimationDone (raising Done).
// WasPlayed tells whether any logo interlude has started in this run.
#include "engine/audio/SoundSource.h"
#include "engine/core/Ref.h"
#include "game/modes/Breaker.h"

class IntroBreaker : public Breaker {
  ENG_TYPE(IntroBreaker, Breaker)

  eng::Ref<eng::SoundSource> _gong;
  eng::Ref<eng::SoundSource> _swoosh1;

  void Fields(eng::FieldVisitor& v) {
    v("_gong", _gong);
    v("_swoosh1", _swoosh1);
  }
  static void Methods(eng::MethodTable<IntroBreaker>& m);

  void OnStart() override;
  void Play();
  void PlayGong();
  void PlaySwoosh1();
  static bool WasPlayed();
  static void SetWasPlayed(bool played);
};
