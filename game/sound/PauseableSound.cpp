/*
 * HandlePause records in _wasPlaying whether it held the sound, and HandleResume continues only a
 * sound held that way.
 */
#include "game/sound/PauseableSound.h"

void PauseableSound::OnStart() {
  if (!_sound) _sound = GetComponent<eng::SoundSource>();
  Pauseable::OnStart();
}

void PauseableSound::HandlePause() {
  _wasPlaying = _sound && _sound->isPlaying();
  if (_wasPlaying) _sound->Pause();
}

void PauseableSound::HandleResume() {
  if (_wasPlaying && _sound) _sound->Resume();
  // Cleared so that a repeated resume does nothing.
  _wasPlaying = false;
}
