#pragma once
// The wing flap of a flying enemy.
#include "engine/core/Ref.h"
#include "game/sound/RandomSound.h"

class FlySound : public eng::Component {
  ENG_TYPE(FlySound, eng::Component)

  eng::Ref<RandomSound> wingFlap;

  void Fields(eng::FieldVisitor& v) { v("wingFlap", wingFlap); }

  // Plays one flap in place; nothing without a sound.
  void PlayWingFlap();
};
