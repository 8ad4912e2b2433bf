#pragma once
// The island's landing sound, played by a key-frame event of the island's animation.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/sound/RandomSound.h"

class MainMenuIslandSounds : public eng::Component {
  ENG_TYPE(MainMenuIslandSounds, eng::Component)

  eng::Ref<RandomSound> _impactSound;

  void Fields(eng::FieldVisitor& v) { v("_impactSound", _impactSound); }
  static void Methods(eng::MethodTable<MainMenuIslandSounds>& m) {
    m.Add("PlayImpactSound", &MainMenuIslandSounds::PlayImpactSound);
  }

  void PlayImpactSound() {
    if (RandomSound* sound = _impactSound.Get()) sound->Play(false);
  }
};
