/*
 * Turns sound descriptions into clips and checks the samples themselves. Two small builders
 * assemble descriptions, which are synthesised and then measured for length, peak level, silence
 * at the end and exact repeatability. Pitch is checked by finding the strongest spectrum band in a
 * window placed at a chosen frame. Invalid descriptions must give an empty clip and a logged
 * message carrying their name.
 */
#include <gtest/gtest.h>

#include "engine/audio/SynthDescription.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSignals.h"

using audiotest::PeakBandAt;
using eng::SynthDescription;
using eng::SynthVoice;
using eng::SynthWaveform;

namespace {

// Equal start and end frequencies give a steady pitch. Notes are semitone offsets from it, and an
// empty list leaves the pitch alone.
SynthVoice Voice(SynthWaveform w, float from, float to, eng::SynthEnvelope e = {},
                 std::vector<int> notes = {}) {
  SynthVoice v;
  v.waveform = w;
  v.startFrequency = from;
  v.endFrequency = to;
  v.envelope = e;
  v.notes = std::move(notes);
  return v;
}

SynthDescription Sound(const char* name, float duration, SynthVoice voice,
                       std::optional<SynthVoice> layer = {}) {
  SynthDescription d;
  d.name = name;
  d.duration = duration;
  d.voice = std::move(voice);
  d.layer = std::move(layer);
  return d;
}

// The kinds of sound the game needs, as content would describe them.
std::vector<SynthDescription> Recipes() {
  using W = SynthWaveform;
  // Each voice divides the full duration by its own note count: in the music loop, eight notes
  // last 0.25 s each while the layer's four last 0.5 s. The coin's second note, five semitones
  // above 988 Hz, is about 1319 Hz.
  return {
      Sound("punch", 0.15f, Voice(W::Sine, 160, 45, {0.002f, 0.05f, 0.5f, 0.08f}),
            Voice(W::Noise, 4000, 800, {0.001f, 0.02f, 0.1f, 0.02f})),
      Sound("whoosh", 0.35f, Voice(W::Noise, 400, 3000, {0.15f, 0.05f, 0.8f, 0.15f})),
      Sound("splash", 0.5f, Voice(W::Noise, 6000, 800, {0.005f, 0.15f, 0.4f, 0.3f}),
            Voice(W::Sine, 300, 120, {0.005f, 0.1f, 0.2f, 0.1f})),
      Sound("coin", 0.2f, Voice(W::Square, 988, 988, {0.002f, 0.03f, 0.6f, 0.03f}, {0, 5})),
      Sound("click", 0.02f, Voice(W::Square, 1500, 1500, {0.0005f, 0.005f, 0.3f, 0.01f})),
      Sound(
          "music loop", 2.0f,
          Voice(W::Triangle, 440, 440, {0.01f, 0.08f, 0.5f, 0.05f}, {0, 4, 7, 12, 7, 4, 0, SynthVoice::REST}),
          Voice(W::Saw, 110, 110, {0.01f, 0.2f, 0.6f, 0.1f}, {0, 0, 5, 7})),
  };
}

TEST(SynthDescription, RecipesGiveBoundedRepeatableSoundsThatEndInSilence) {
  for (const SynthDescription& d : Recipes()) {
    SCOPED_TRACE(d.name);
    eng::AudioClip clip = eng::SynthesizeClip(d);
    ASSERT_EQ(clip.channels(), 1);
    EXPECT_EQ(clip.frames(), std::llround(d.duration * eng::AUDIO_SAMPLE_RATE));
    float peak = 0;
    for (float s : clip.samples()) peak = std::max(peak, std::fabs(s));
    // Without a lower bound, a silent clip would pass the checks on peak and ending.
    EXPECT_GT(peak, 0.2f);
    EXPECT_LE(peak, 1.0f);
    EXPECT_LT(std::fabs(clip.samples().back()), 0.01f);  // a loop or a cut end does not click
    // Compared sample for sample, so noise voices must also repeat exactly for the same
    // description.
    EXPECT_EQ(eng::SynthesizeClip(d).samples(), clip.samples());
  }
}

TEST(SynthDescription, FrequenciesSweepsAndNotesLandWhereTheySay) {
  auto sine = eng::SynthesizeClip(
      Sound("tone", 0.5f, Voice(SynthWaveform::Sine, audiotest::BandCentre(20), audiotest::BandCentre(20))));
  EXPECT_EQ(PeakBandAt(sine.samples(), 1, 0, 10000), 20);

  // An exponential sweep from 1000 to 4000 Hz passes 2000 Hz halfway.
  auto sweep = eng::SynthesizeClip(Sound("sweep", 1.0f, Voice(SynthWaveform::Sine, 1000, 4000)));
  // The clip has 48000 frames. Starting 256 frames early puts the midpoint inside the window
  // rather than at its edge. A linear sweep would be at 2500 Hz there.
  EXPECT_EQ(PeakBandAt(sweep.samples(), 1, 0, 24000 - 256), eng::FrequencyAnalyzer::BandOf(2000));

  // Notes split the sound into equal steps: an octave up in the second half.
  auto notes = eng::SynthesizeClip(
      Sound("octave", 0.5f,
            Voice(SynthWaveform::Square, audiotest::BandCentre(10), audiotest::BandCentre(10), {}, {0, 12})));
  // The 24000 frames split into two notes of 12000, so windows at 4000 and 16000 each stay inside
  // one note. Twelve semitones double the frequency, moving the peak from band 10 to 20; a square
  // wave is strongest at its fundamental.
  EXPECT_EQ(PeakBandAt(notes.samples(), 1, 0, 4000), 10);
  EXPECT_EQ(PeakBandAt(notes.samples(), 1, 0, 16000), 20);
}

TEST(SynthDescription, InvalidDescriptionsLogTheirNameAndGiveAnEmptyClip) {
  std::vector<SynthDescription> bad;
  bad.push_back(Sound("zero length", 0.0f, Voice(SynthWaveform::Sine, 440, 440)));
  // Just over the 30 second limit.
  bad.push_back(Sound("too long", 31.0f, Voice(SynthWaveform::Sine, 440, 440)));
  bad.push_back(Sound("no frequency", 0.1f, Voice(SynthWaveform::Sine, 0, 440)));
  // Comparisons with NaN are false, so a check that only rejects values too low or too high would
  // let this one through. It also shows that the layer is validated like the main voice.
  bad.push_back(
      Sound("bad layer", 0.1f, Voice(SynthWaveform::Sine, 440, 440), Voice(SynthWaveform::Saw, 440, NAN)));
  // 200 semitones above 440 Hz would be about 45.8 MHz.
  bad.push_back(Sound("far note", 0.1f, Voice(SynthWaveform::Sine, 440, 440, {}, {0, 200})));
  bad.push_back(Sound("negative volume", 0.1f, Voice(SynthWaveform::Sine, 440, 440)));
  bad.back().volume = -1;
  for (const SynthDescription& d : bad) {
    SCOPED_TRACE(d.name);
    // A new capture for each case, so a message from an earlier description cannot satisfy this
    // one.
    eng::LogCapture log;
    EXPECT_TRUE(eng::SynthesizeClip(d).empty());
    EXPECT_TRUE(log.ContainsPart("Synthesised sound '" + d.name + "' is invalid: "));
  }
}

}  // namespace
