/*
 * Plays a randomly chosen sound when a contact begins, unless the cooldown is still running.
 * TriggerEnter checks the time, then GetRandomSound picks a source and prepares its pitch and
 * volume before it is played.
 */
#include "game/sound/CollisionSoundWithCooldown.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/sound/SoundSpeed.h"

void CollisionSoundWithCooldown::TriggerEnter(eng::Collider2D&) {
  const float now = eng::Time::timeSinceLevelLoad();
  if (now - _lastPlayTime < _cooldownTime) return;
  // Stamped before a source is chosen, so a contact that picks an unset entry still uses up the
  // cooldown.
  _lastPlayTime = now;
  if (eng::SoundSource* source = GetRandomSound()) source->Play();
}

eng::SoundSource* CollisionSoundWithCooldown::GetRandomSound() {
  if (_sounds.empty()) return nullptr;
  const int index = eng::Random::Range(0, static_cast<int>(_sounds.size()));
  eng::SoundSource* source = _sounds[static_cast<size_t>(index)].Get();
  if (!source) {
    eng::Debug::LogWarning("CollisionSoundWithCooldown on " + gameObject().name + ": sound " +
                           std::to_string(index) + " is not set; nothing played");
    return nullptr;
  }
  source->SetPitch(_pitchMin + (_pitchMax - _pitchMin) * eng::Random::value());
  // Without a body the source keeps its own volume; the test also keeps GetSpeedRatio's -1 from
  // being used as a volume.
  if (speedRigidbody) source->SetVolume(GetSpeedRatio());
  return source;
}

float CollisionSoundWithCooldown::GetSpeedRatio() const {
  return speedRigidbody ? SoundSpeed::Linear(speedRigidbody.Get(), _maxVelocity) : -1.0f;
}

void CollisionSoundWithCooldown::ValidateContent(eng::ContentIssues& issues) {
  for (size_t i = 0; i < _sounds.size(); ++i)
    if (!_sounds[i])
      issues.Report("_sounds/" + std::to_string(i), "expected a sound source; the entry is not set");
}
