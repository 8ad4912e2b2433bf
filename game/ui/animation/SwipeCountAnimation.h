#pragma once
// Key-frame handler of the swipe count clip: PlaySound plays its random sound where it is (not
// moved to the scene root).
#include "engine/core/Component.h"
#include "game/sound/RandomSound.h"

class SwipeCountAnimation : public eng::Component {
  ENG_TYPE(SwipeCountAnimation, eng::Component)

  eng::Ref<RandomSound> _sound;

  void Fields(eng::FieldVisitor& v) { v("_sound", _sound); }
  static void Methods(eng::MethodTable<SwipeCountAnimation>& m) {
    m.Add("PlaySound", &SwipeCountAnimation::PlaySound);
  }

  // Nothing without a sound.
  void PlaySound();
};
