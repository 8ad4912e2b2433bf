/*
 * Plays one clip through the current audio system and remembers the play as a voice handle, which
 * the other calls pass to the mixer. The system is looked up afresh on every call, so a missing
 * one makes the call a no-op or gives a zero or false answer. The mixer lock is a temporary that
 * lasts for the one statement, except in Play, which holds it while it swaps voices.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/AudioSystem.h"

namespace eng {

// A synth clip resolves even without an audio system; a file clip needs one, because the system
// loads it.
AudioClipPtr SoundSource::ResolveClip() {
  if (synth) return synth->clip();
  AudioSystem* system = AudioSystem::TryCurrent();
  if (clip.empty() || !system) return nullptr;
  return system->LoadClip(clip);
}

float SoundSource::clipLength() {
  AudioClipPtr c = ResolveClip();
  return c ? c->duration() : 0.0f;
}

void SoundSource::Play() {
  AudioSystem* system = AudioSystem::TryCurrent();
  if (!system) return;
  // Resolved before the lock is taken, so that loading or rendering a clip does not hold up the
  // mixer.
  AudioClipPtr c = ResolveClip();
  auto mixer = system->LockMixer();
  if (_voice.valid()) mixer->Stop(_voice);
  // Cleared before the early return, so an empty clip leaves no handle to the stopped voice.
  _voice = {};
  if (!c || c->empty()) return;
  _voice = mixer->Play(c, VoiceParams{volume, pitch, loop, lowPassCutoff, bus});
}

void SoundSource::Stop() {
  AudioSystem* system = AudioSystem::TryCurrent();
  if (system && _voice.valid()) system->LockMixer()->Stop(_voice);
  _voice = {};
}

void SoundSource::Pause() {
  if (AudioSystem* system = AudioSystem::TryCurrent(); system && _voice.valid())
    system->LockMixer()->Pause(_voice);
}

void SoundSource::Resume() {
  if (AudioSystem* system = AudioSystem::TryCurrent(); system && _voice.valid())
    system->LockMixer()->Resume(_voice);
}

// Nothing here clears the handle when a sound ends by itself, so the mixer has to be asked.
bool SoundSource::isPlaying() const {
  AudioSystem* system = AudioSystem::TryCurrent();
  return system && _voice.valid() && system->LockMixer()->IsPlaying(_voice);
}

bool SoundSource::isPaused() const {
  AudioSystem* system = AudioSystem::TryCurrent();
  return system && _voice.valid() && system->LockMixer()->IsPaused(_voice);
}

float SoundSource::time() const {
  AudioSystem* system = AudioSystem::TryCurrent();
  return system && _voice.valid() ? system->LockMixer()->GetTime(_voice) : 0.0f;
}

// The field keeps the value for the next Play; the mixer call changes only the present voice.
void SoundSource::SetVolume(float value) {
  volume = value;
  if (AudioSystem* system = AudioSystem::TryCurrent(); system && _voice.valid())
    system->LockMixer()->SetVolume(_voice, value);
}

void SoundSource::SetPitch(float value) {
  pitch = value;
  if (AudioSystem* system = AudioSystem::TryCurrent(); system && _voice.valid())
    system->LockMixer()->SetPitch(_voice, value);
}

void SoundSource::SetLoop(bool value) {
  loop = value;
  if (AudioSystem* system = AudioSystem::TryCurrent(); system && _voice.valid())
    system->LockMixer()->SetLoop(_voice, value);
}

void SoundSource::SetLowPassCutoff(float hz) {
  lowPassCutoff = hz;
  if (AudioSystem* system = AudioSystem::TryCurrent(); system && _voice.valid())
    system->LockMixer()->SetLowPassCutoff(_voice, hz);
}

void SoundSource::OnEnable() {
  if (playOnCreate) Play();
}

void SoundSource::OnDisable() {
  Stop();
}

void SoundSource::OnDestroy() {
  Stop();
}

}  // namespace eng
