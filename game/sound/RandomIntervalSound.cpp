/*
 * Counts down a random wait each frame, tries to play when it runs out, then draws the next wait.
 */
#include "game/sound/RandomIntervalSound.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

void RandomIntervalSound::OnCreate() {
  if (!_audioSource) _audioSource = GetComponent<eng::SoundSource>();
  if (_audioSource) {
    _audioSource->SetLoop(false);
    _audioSource->playOnCreate = false;
  }
}

void RandomIntervalSound::OnStart() {
  DrawInterval();
}

void RandomIntervalSound::DrawInterval() {
  _timeToNextPlay = eng::Random::Range(_intervalRndStart, _intervalRndEnd);
}

void RandomIntervalSound::OnUpdate() {
  _timeToNextPlay -= eng::Time::deltaTime();
  if (_timeToNextPlay > 0) return;
  PlaySound();
  // Redrawn even when PlaySound played nothing, so a source that is inactive now is tried again
  // only after another full wait.
  DrawInterval();
}

void RandomIntervalSound::PlaySound() {
  // A skipped attempt does not use up one of _plays.
  if (_playCount >= _plays || !_audioSource || !_audioSource->isActiveAndEnabled()) return;
  _audioSource->Play();
  ++_playCount;
  if (_playCount >= _plays) SetEnabled(false);
}
