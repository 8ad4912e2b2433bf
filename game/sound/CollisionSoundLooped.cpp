/*
 * Contact events only start and stop the source; OnUpdate separately retunes it each frame from
 * the SpeedRatio that a subclass supplies.
 */
#include "game/sound/CollisionSoundLooped.h"

#include "game/sound/SoundSpeed.h"

void CollisionSoundLooped::OnCreate() {
  // Taken once, before OnUpdate overwrites the source's volume with scaled values.
  if (_sound) _startVolume = _sound->volume;
}

void CollisionSoundLooped::OnUpdate() {
  if (!_sound) return;
  const float ratio = SpeedRatio();
  // With pitches 0.8 to 1.2, a ratio of 0.5 gives 1.0.
  _sound->SetPitch(_pitchMin + ratio * (_pitchMax - _pitchMin));
  _sound->SetVolume(ratio * _startVolume);
}

void CollisionSoundLooped::TriggerEnter(eng::Collider2D&) {
  if (_sound) _sound->Play();
}

void CollisionSoundLooped::TriggerExit(eng::Collider2D&) {
  if (_sound) _sound->Stop();
}

float CollisionSoundLoopedVolumeBasedOnAngularVel::SpeedRatio() const {
  return SoundSpeed::Angular(speedRigibody.Get(), _maxAngularVel);
}

float CollisionSoundLoopedVolumeBasedVelocity::SpeedRatio() const {
  return SoundSpeed::Linear(_speedRigibody.Get(), _maxVelocity);
}
