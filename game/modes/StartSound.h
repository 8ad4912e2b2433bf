#pragma once
#include "game/modes/StartEffect.h"
#include "game/sound/RandomSound.h"

// The start sound: one of its sounds when a game starts.
class StartSound : public StartEffect {
  ENG_TYPE(StartSound, StartEffect)

  eng::Ref<RandomSound> _startSound;

  void Fields(eng::FieldVisitor& v) { v("_startSound", _startSound); }
  void OnStartGame() override;
};
