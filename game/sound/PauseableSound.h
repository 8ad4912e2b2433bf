#pragma once
// Makes a sound source follow its pause layer: a playing sound is held when the layer pauses and
// carries on when it resumes; a sound that was not playing stays as it was.
#include "engine/audio/SoundSource.h"
#include "game/framework/pause/Pauseable.h"

class PauseableSound : public Pauseable {
  ENG_TYPE(PauseableSound, Pauseable)

  eng::Ref<eng::SoundSource> _sound;  // empty: the source on the same object, taken at start
  bool _wasPlaying = false;

  void Fields(eng::FieldVisitor& v) {
    v("_sound", _sound);
  }

  void OnStart() override;
  void HandlePause() override;
  void HandleResume() override;
};
