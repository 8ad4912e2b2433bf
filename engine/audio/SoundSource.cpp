#include "engine/audio/SoundSource.h"

#include "engine/audio/AudioSystem.h"

namespace eng {

AudioClipPtr SoundSource::ResolveClip() {
  if (synth) return synth->Clip();
  AudioSystem* system = AudioSystem::TryCurrent();
  if (clip.empty() || !system) return nullptr;
  return system->LoadClip(clip);
}

float SoundSource::ClipLength() {
  AudioClipPtr c = ResolveClip();
  return c ? c->Duration() : 0.0f;
}

void SoundSource::Play() {
  AudioSystem* system = AudioSystem::TryCurrent();
  if (!system) return;
  AudioClipPtr c = ResolveClip();
  auto mixer = system->Mixer();
  if (_voice.Valid()) mixer->Stop(_voice);
  _voice = {};
  if (!c || c->Empty()) return;
  _voice = mixer->Play(c, VoiceParams{volume, pitch, loop, lowPassCutoff, bus});
}

void SoundSource::Stop() {
  AudioSystem* system = AudioSystem::TryCurrent();
  if (system && _voice.Valid()) system->Mixer()->Stop(_voice);
  _voice = {};
}

void SoundSource::Pause() {
  if (AudioSystem* system = AudioSystem::TryCurrent(); system && _voice.Valid())
    system->Mixer()->Pause(_voice);
}

void SoundSource::Resume() {
  if (AudioSystem* system = AudioSystem::TryCurrent(); system && _voice.Valid())
    system->Mixer()->Resume(_voice);
}

bool SoundSource::IsPlaying() const {
  AudioSystem* system = AudioSystem::TryCurrent();
  return system && _voice.Valid() && system->Mixer()->IsPlaying(_voice);
}

bool SoundSource::IsPaused() const {
  AudioSystem* system = AudioSystem::TryCurrent();
  return system && _voice.Valid() && system->Mixer()->IsPaused(_voice);
}

float SoundSource::GetTime() const {
  AudioSystem* system = AudioSystem::TryCurrent();
  return system && _voice.Valid() ? system->Mixer()->GetTime(_voice) : 0.0f;
}

void SoundSource::SetVolume(float value) {
  volume = value;
  if (AudioSystem* system = AudioSystem::TryCurrent(); system && _voice.Valid())
    system->Mixer()->SetVolume(_voice, value);
}

void SoundSource::SetPitch(float value) {
  pitch = value;
  if (AudioSystem* system = AudioSystem::TryCurrent(); system && _voice.Valid())
    system->Mixer()->SetPitch(_voice, value);
}

void SoundSource::SetLoop(bool value) {
  loop = value;
  if (AudioSystem* system = AudioSystem::TryCurrent(); system && _voice.Valid())
    system->Mixer()->SetLoop(_voice, value);
}

void SoundSource::SetLowPassCutoff(float hz) {
  lowPassCutoff = hz;
  if (AudioSystem* system = AudioSystem::TryCurrent(); system && _voice.Valid())
    system->Mixer()->SetLowPassCutoff(_voice, hz);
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
