#pragma once
// A short sound described by numbers instead of a recording: one oscillator voice, optionally a
// second one layered on top, each with a frequency sweep, an envelope and an optional note sequence.
// The same description always gives the same samples (noise comes from a seeded generator).
//
// Rough recipes: a punch is a sine sweeping 160 -> 45 Hz over 0.15 s with a short noise layer; a
// whoosh is noise sweeping 400 -> 3000 Hz with a slow attack; a splash is noise falling 6000 -> 800
// Hz; a coin blip is a square wave with notes {0, 5}; a UI click is 20 ms of square at 1500 Hz; a
// music loop is a note sequence on a square or triangle with a bass layer, each note its own
// envelope.
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"

namespace eng {

enum class SynthWaveform { Sine, Square, Triangle, Saw, Noise };

// Times in seconds; sustain is a level in 0..1. Attack rises from 0 to 1, decay falls to the
// sustain level, release falls to 0 over the last `release` seconds of the sound (or of each note).
struct SynthEnvelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;

  void Fields(FieldVisitor& v) {
    v("attack", attack);
    v("decay", decay);
    v("sustain", sustain);
    v("release", release);
  }
};

struct SynthVoice {
  static constexpr int REST = INT_MIN;  // a silent step in `notes`

  SynthWaveform waveform = SynthWaveform::Sine;
  // Hz. The pitch glides exponentially from start to end over the sound. For noise it is the rate at
  // which new random values are drawn (values between are interpolated), so a low rate rumbles and a
  // rate near the sample rate hisses.
  float startFrequency = 440.0f;
  float endFrequency = 440.0f;
  float volume = 1.0f;
  SynthEnvelope envelope;
  // Semitone offsets from the swept frequency, played in equal steps across the duration, each with
  // the whole envelope; empty plays one note for the whole sound.
  std::vector<int> notes;

  void Fields(FieldVisitor& v) {
    v("waveform", waveform);
    v("startFrequency", startFrequency);
    v("endFrequency", endFrequency);
    v("volume", volume);
    v("envelope", envelope);
    v("notes", notes);
  }
};

struct SynthDescription {
  std::string name;       // used in error messages, e.g. the content file that holds the description
  float duration = 0.2f;  // seconds, above 0 and at most MAX_DURATION
  float volume = 1.0f;
  uint32_t seed = 1;  // noise generator seed
  SynthVoice voice;
  std::optional<SynthVoice> layer;

  static constexpr float MAX_DURATION = 30.0f;

  // The authored part: everything but `name` (the loader's) and `layer` (an optional, which content
  // writes as a list of at most one voice; see SynthSound).
  void Fields(FieldVisitor& v) {
    v("duration", duration);
    v("volume", volume);
    // Content writes the seed as a whole number 0..INT_MAX; a negative one keeps the default.
    int seedValue = seed <= static_cast<uint32_t>(INT_MAX) ? static_cast<int>(seed) : INT_MAX;
    v("seed", seedValue);
    if (seedValue >= 0) seed = static_cast<uint32_t>(seedValue);
    v("voice", voice);
  }
};

// Renders a mono clip of exactly round(duration * AUDIO_SAMPLE_RATE) frames whose peak is at most 1
// (a louder mix is scaled down to full scale). An invalid description (duration out of range, a
// frequency not above 0 or not below the sample rate, a negative volume) logs an error naming it and
// returns an empty clip.
AudioClip SynthesizeClip(const SynthDescription& description);

}  // namespace eng

ENG_ENUM(eng::SynthWaveform, {"Sine", 0}, {"Square", 1}, {"Triangle", 2}, {"Saw", 3}, {"Noise", 4})
