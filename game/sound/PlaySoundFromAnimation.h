#pragma once
// Animation key-frame target: "PlaySound" plays `_sound` when it is set.
#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"

class PlaySoundFromAnimation : public eng::Component {
  ENG_TYPE(PlaySoundFromAnimation, eng::Component)

  eng::Ref<eng::SoundSource> _sound;
  void Fields(eng::FieldVisitor& v) { v("_sound", _sound); }
  static void Methods(eng::MethodTable<PlaySoundFromAnimation>& m) {
    m.Add("PlaySound", &PlaySoundFromAnimation::PlaySound);
  }

  void PlaySound();
};
