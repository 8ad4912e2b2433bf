#pragma once
// The game's sound settings: the player's mute choice (kept in the preference "muted", 1 or 0), the
// music choice (the mixer's "Music" bus muted or not, kept in "music_off", 1 or 0), the master
// volume, and the mixer whose snapshots screens select. Created on first use (see
// ManagerInstance); its mixer asset is set on the manager's template (templates/SoundManager.json).
//
// The ad layer calls TurnOff when an ad starts and TurnOn when it closes: neither touches the mute
// choice, so an ad never unmutes a muted game.
#include <string>

#include "engine/assets/ContentValidation.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerAsset.h"
#include "game/framework/managers/ManagerInstance.h"

class SoundManager : public ManagerInstance<SoundManager>, public eng::ContentValidated {
  ENG_TYPE(SoundManager, ManagerInstance<SoundManager>)

  static constexpr const char* MUTED_KEY = "muted";
  static constexpr const char* MUSIC_OFF_KEY = "music_off";
  static constexpr const char* MUSIC_BUS = "Music";
  // The snapshots the game's code selects by name; the mixer must have each.
  static constexpr const char* GAME_SNAPSHOTS[] = {"EndGame", "BossIntro", "LevelStart"};

  eng::AudioMixerAsset* audioMixer = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("audioMixer", audioMixer);
  }

  // Once, at creation: installs the mixer's buses and snapshots into the audio output, then, when
  // "muted" holds 1, mutes.
  void InitManager() override;

  void ToggleMute();
  // Mute flag on, master volume 0, "muted" = 1.
  void SetMuted();
  // Mute flag off, master volume 1, "muted" = 0.
  void SetNotMuted();
  // Master volume 0 / 1 unless muted; the mute choice stays.
  void TurnOff();
  void TurnOn();
  bool GetIsMuted() const { return _isMuted; }
  // Music on or off: the "Music" bus sounds or is silent (snapshots keep moving its volume), and
  // the choice is stored. The sound mute silences music too, whatever this says.
  void SetMusicOn(bool on);
  bool GetIsMusicOn() const { return _musicOn; }
  // The listener volume last set (1 at start).
  float GetMasterVolume() const { return _masterVolume; }

  // Moves the mixer to the named snapshot alone over fadeTime seconds (0: at once). A name the
  // mixer lacks, or no mixer, logs an error and changes nothing.
  void SetSnapshot(const std::string& snapshotName, float fadeTime);

  // The template's mixer must be set and hold every snapshot of GAME_SNAPSHOTS.
  void ValidateContent(eng::ContentIssues& issues) override;

 private:
  void SetMasterVolume(float volume);
  // The music choice onto the audio output's mixer (or onto `mixer`), when it has the music bus.
  void ApplyMusic() const;
  void ApplyMusicTo(eng::AudioMixer& mixer) const;
  bool _isMuted = false;
  bool _musicOn = true;
  float _masterVolume = 1.0f;
};
