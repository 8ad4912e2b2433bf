#pragma once
// A sound on a scene object: one clip (a sound file under the content root, or a synthesised
// SynthSound asset, which wins when both are set) played through the current AudioSystem's mixer.
// One play at a time: Play restarts from the beginning. Disabling or destroying the component stops
// its sound. Without an audio system nothing sounds and isPlaying() answers false.
//
// Setting volume, pitch, loop or cutoff while the sound plays changes the playing sound at once.
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SynthSound.h"
#include "engine/core/Component.h"

namespace eng {

class SoundSource : public Component {
  ENG_TYPE(SoundSource, Component)

  std::string clip;             // "sounds/hit.wav"; used when synth is empty
  SynthSound* synth = nullptr;  // a synthesised sound asset
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnCreate = false;                         // plays each time the component is enabled
  float lowPassCutoff = LowPassFilter::OPEN_CUTOFF;  // Hz
  std::string bus;                                   // empty: the master bus

  void Fields(FieldVisitor& v) {
    v("clip", clip);
    v("synth", synth);
    v("volume", volume);
    v("pitch", pitch);
    v("loop", loop);
    v("playOnCreate", playOnCreate);
    v("lowPassCutoff", lowPassCutoff);
    v("bus", bus);
  }

  // Starts the clip from its beginning (stopping a play still sounding). A missing or unreadable
  // clip plays nothing (the load is logged once).
  void Play();
  void Stop();
  // Holds the sound where it is; Resume carries on. Neither does anything without a play.
  void Pause();
  void Resume();
  // True while the sound is sounding: played, not paused, not stopped, not finished.
  bool isPlaying() const;
  bool isPaused() const;
  // Position in the clip, seconds; 0 without a play.
  float time() const;
  // The clip's length in seconds; 0 without a clip.
  float clipLength();

  void SetVolume(float value);
  void SetPitch(float value);
  void SetLoop(bool value);
  void SetLowPassCutoff(float hz);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioClipPtr ResolveClip();
  VoiceId _voice;
};

}  // namespace eng
