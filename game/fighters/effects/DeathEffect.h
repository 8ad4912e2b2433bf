#pragma once
// The marker a death leaves in the world. Its own animation drives it: key-frame events call
// "PlaySound1", "PlaySound2" and finally "Remove", which destroys the marker's object.
#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DeathEffect : public eng::Component {
  ENG_TYPE(DeathEffect, eng::Component)

  eng::Ref<eng::SoundSource> _sound1;
  eng::Ref<eng::SoundSource> _sound2;

  void Fields(eng::FieldVisitor& v) {
    v("_sound1", _sound1);
    v("_sound2", _sound2);
  }
  static void Methods(eng::MethodTable<DeathEffect>& m) {
    m.Add("PlaySound1", &DeathEffect::PlaySound1);
    m.Add("PlaySound2", &DeathEffect::PlaySound2);
    m.Add("Remove", &DeathEffect::Remove);
  }

  // Each plays its source when set.
  void PlaySound1();
  void PlaySound2();
  void Remove();
};
