#pragma once
// Animation key-frame targets: "PlaySound", "PlaySound2", "PlaySound3" play the first, second and
// third RandomSound (each may be empty: then nothing).
#include "engine/core/Component.h"
#include "game/sound/RandomSound.h"

class PlayRandomSoundFromAnimation : public eng::Component {
  ENG_TYPE(PlayRandomSoundFromAnimation, eng::Component)

  eng::Ref<RandomSound> _sound, _sound2, _sound3;
  void Fields(eng::FieldVisitor& v) {
    v("_sound", _sound);
    v("_sound2", _sound2);
    v("_sound3", _sound3);
  }
  static void Methods(eng::MethodTable<PlayRandomSoundFromAnimation>& m) {
    m.Add("PlaySound", &PlayRandomSoundFromAnimation::PlaySound);
    m.Add("PlaySound2", &PlayRandomSoundFromAnimation::PlaySound2);
    m.Add("PlaySound3", &PlayRandomSoundFromAnimation::PlaySound3);
  }

  void PlaySound();
  void PlaySound2();
  void PlaySound3();
};
