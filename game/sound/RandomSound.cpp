/*
 * Picks a source, applies the shared cooldown, then plays it in place or through a copy that
 * removes itself. The order matters: an unset entry or a refused play returns before the play time
 * or the sequence position changes.
 */
#include "game/sound/RandomSound.h"

#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/sound/RemoveSoundWhenDone.h"
#include "game/framework/RunScoped.h"

std::map<std::string, float>& RandomSound::PlayTimes() {
  static RunScoped<std::map<std::string, float>> times;
  return times.Get();
}

eng::SoundSource* RandomSound::Play(bool moveToRootMode) {
  if (_sounds.empty()) return nullptr;
  const int count = static_cast<int>(_sounds.size());
  // The second modulo keeps the index valid when the authored _plays is negative: with 3 sounds,
  // -1 gives -1, then 2, then 2.
  const int index = _sequence ? (_plays % count + count) % count : eng::Random::Range(0, count);
  eng::SoundSource* source = _sounds[static_cast<size_t>(index)].Get();
  if (!source) {
    eng::Debug::LogWarning("RandomSound on " + gameObject().name + ": sound " + std::to_string(index) +
                           " is not set; nothing played");
    return nullptr;
  }
  if (globalCooldown > 0) {
    auto& times = PlayTimes();
    const std::string& key = source->gameObject().name;
    const float now = eng::Time::realtimeSinceStartup();
    auto it = times.find(key);
    // A name not yet played counts as played at time 0.
    const float last = it == times.end() ? 0.0f : it->second;
    if (now - last < globalCooldown) return nullptr;
    times[key] = now;
  }
  // Stops at INT_MAX, since overflowing a signed int is undefined.
  if (_plays < INT_MAX) ++_plays;
  const float pitch = _pitchMin + (_pitchMax - _pitchMin) * eng::Random::value();
  if (!moveToRootMode) {
    source->SetPitch(pitch);
    source->Play();
    return source;
  }
  // The copy leaves the original source's pitch and playback untouched.
  eng::GameObject* copy = eng::Instantiate(source->gameObject());
  if (!eng::IsAlive(copy)) return nullptr;
  eng::SoundSource* copySource = copy->GetComponent<eng::SoundSource>();
  if (!copySource) return nullptr;
  copySource->SetPitch(pitch);
  // RemoveSoundWhenDone moves the copy to the root and keeps it across scene loads when it is
  // created; its Play starts the watcher that leads to the copy's destruction.
  RemoveSoundWhenDone* remover = copy->AddComponent<RemoveSoundWhenDone>();
  remover->sound = copySource;
  remover->Play();
  return copySource;
}

void RandomSound::OnStart() {
  if (_playOnStart) Play(false);
}

void RandomSound::ValidateContent(eng::ContentIssues& issues) {
  for (size_t i = 0; i < _sounds.size(); ++i)
    if (!_sounds[i])
      issues.Report("_sounds/" + std::to_string(i), "expected a sound source; the entry is not set");
}
