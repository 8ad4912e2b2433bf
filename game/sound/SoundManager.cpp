/*
 * Keeps mute, music and master volume in step across the member flags, the stored preferences and
 * the audio output's mixer. The mute and music setters change all three; without an audio system
 * the flags and preferences still change. InitManager replays the stored choices, and SetSnapshot
 * fades the mixer to a snapshot the asset knows.
 */
#include "game/sound/SoundManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/storage/Prefs.h"

void SoundManager::InitManager() {
  ManagerInstance<SoundManager>::InitManager();
  if (eng::AudioSystem* system = eng::AudioSystem::TryCurrent(); system && audioMixer)
    audioMixer->ApplyTo(*system->LockMixer());
  // _isMuted is still false here, so with 1 stored the toggle lands in SetMuted.
  if (eng::Prefs::GetInt(MUTED_KEY, 0) == 1) ToggleMute();
  // Stored inverted: an absent key reads 0, which means music on.
  _musicOn = eng::Prefs::GetInt(MUSIC_OFF_KEY, 0) != 1;
  ApplyMusic();
}

void SoundManager::SetMusicOn(bool on) {
  _musicOn = on;
  eng::Prefs::SetInt(MUSIC_OFF_KEY, on ? 0 : 1);
  ApplyMusic();
}

void SoundManager::ApplyMusic() const {
  if (eng::AudioSystem* system = eng::AudioSystem::TryCurrent()) ApplyMusicTo(*system->LockMixer());
}

void SoundManager::ApplyMusicTo(eng::AudioMixer& mixer) const {
  if (mixer.HasBus(MUSIC_BUS)) mixer.SetBusMuted(MUSIC_BUS, !_musicOn);
}

void SoundManager::ToggleMute() {
  if (_isMuted)
    SetNotMuted();
  else
    SetMuted();
}

void SoundManager::SetMuted() {
  _isMuted = true;
  SetMasterVolume(0);
  eng::Prefs::SetInt(MUTED_KEY, 1);
}

void SoundManager::SetNotMuted() {
  _isMuted = false;
  SetMasterVolume(1);
  eng::Prefs::SetInt(MUTED_KEY, 0);
}

void SoundManager::TurnOff() {
  if (!_isMuted) SetMasterVolume(0);
}

void SoundManager::TurnOn() {
  // A game muted by the player stays at volume 0 when the ad closes.
  if (!_isMuted) SetMasterVolume(1);
}

void SoundManager::SetMasterVolume(float volume) {
  _masterVolume = volume;
  if (eng::AudioSystem* system = eng::AudioSystem::TryCurrent()) system->LockMixer()->SetListenerVolume(volume);
}

void SoundManager::SetSnapshot(const std::string& snapshotName, float fadeTime) {
  if (!audioMixer || !audioMixer->HasSnapshot(snapshotName)) {
    LogError("The mixer has no snapshot \"" + snapshotName + "\"" + (audioMixer ? "" : " (no mixer is set)"));
    return;
  }
  if (eng::AudioSystem* system = eng::AudioSystem::TryCurrent()) {
    auto mixer = system->LockMixer();
    // The asset is the truth: a mixer set up before the manager (or by a test) learns it here.
    if (!mixer->HasSnapshot(snapshotName)) {
      audioMixer->ApplyTo(*mixer);
      // ApplyMusicTo rather than ApplyMusic, because the mixer lock is already held here; it puts
      // the music choice back on the buses the asset has just set up.
      ApplyMusicTo(*mixer);
    }
    mixer->TransitionTo(snapshotName, fadeTime);
  }
}

void SoundManager::ValidateContent(eng::ContentIssues& issues) {
  // Stops after one report, since the snapshot checks below need the mixer.
  if (!audioMixer) {
    issues.Report("audioMixer", "expected the game's mixer (an AudioMixerAsset path)");
    return;
  }
  for (const char* name : GAME_SNAPSHOTS)
    if (!audioMixer->HasSnapshot(name))
      issues.Report("audioMixer", std::string("the mixer ") + audioMixer->path + " has no snapshot \"" +
                                      name + "\", which the game selects");
}
