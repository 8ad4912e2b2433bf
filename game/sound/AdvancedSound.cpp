#include "game/sound/AdvancedSound.h"

void AdvancedSound::OnStart() {
  if (!sound) sound = GetComponent<eng::SoundSource>();
}

void AdvancedSound::Play() {
  if (!sound) sound = GetComponent<eng::SoundSource>();
  if (!sound) return;
  if (_watching) StopRoutine(_watcher);
  _watching = false;
  sound->Play();
  _watching = true;
  _watcher = StartRoutine(Watch());
}

eng::Routine AdvancedSound::Watch() {
  while (sound && sound->isPlaying()) co_await eng::NextFrame();
  // Cleared first: SoundDone must not stop the routine that is calling it.
  _watching = false;
  SoundDone();
}

void AdvancedSound::SoundDone() {
  if (_watching) StopRoutine(_watcher);
  _watching = false;
  // Stopping rewinds: the next play starts from the beginning.
  if (sound) sound->Stop();
  onSoundDone(this);
}

void AdvancedSound::OnDestroy() {
  onDestroy(this);
}
