/*
 * Plays a random source at a volume taken from the body's spin at that moment. The volume is set
 * once per play and does not follow later changes in spin. Missing content is logged at run time
 * and reported by ValidateContent.
 */
#include "game/sound/RandomSoundWithVolumeBasedOnAngularVel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/sound/SoundSpeed.h"

void RandomSoundWithVolumeBasedOnAngularVel::Play() {
  if (_sounds.empty()) {
    eng::Debug::LogWarning("RandomSoundWithVolumeBasedOnAngularVel on " + gameObject().name +
                           " has no sounds; nothing played");
    return;
  }
  const int index = eng::Random::Range(0, static_cast<int>(_sounds.size()));
  eng::SoundSource* source = _sounds[static_cast<size_t>(index)].Get();
  if (!source) {
    eng::Debug::LogWarning("RandomSoundWithVolumeBasedOnAngularVel on " + gameObject().name + ": sound " +
                           std::to_string(index) + " is not set; nothing played");
    return;
  }
  // Replaces the source's authored volume rather than scaling it: a ratio of 0.5 gives 0.05.
  source->SetVolume(SoundSpeed::Angular(_rigidbody.Get(), _maxAngularVel) * VOLUME_SCALE);
  source->Play();
}

void RandomSoundWithVolumeBasedOnAngularVel::ValidateContent(eng::ContentIssues& issues) {
  // An empty list yields just this issue, as the loop below then has nothing to check.
  if (_sounds.empty()) issues.Report("_sounds", "expected at least one sound source; the list is empty");
  for (size_t i = 0; i < _sounds.size(); ++i)
    if (!_sounds[i])
      issues.Report("_sounds/" + std::to_string(i), "expected a sound source; the entry is not set");
}
