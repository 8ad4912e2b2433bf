/*
 * Checks the mixer by its output, without an audio device. A test plays generated clips, calls
 * Render for a number of frames and then looks at the samples, the spectrum or the state of a
 * voice. Time passes only through Render, so transitions, fades and clip ends fall on known
 * frames. Output is interleaved stereo, two floats per frame, which is why buffers are twice the
 * frame count. Many expectations first render a short stretch to let gain ramps and fades finish.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSignals.h"

using namespace audiotest;
using eng::AudioMixer;
using eng::SPECTRUM_BANDS;

namespace {

constexpr int RATE = eng::AUDIO_SAMPLE_RATE;

class AudioMixerTest : public ::testing::Test {
 protected:
  std::vector<float> Render(int frames) {
    // Filled with a value far beyond full scale, so a sample that Render leaves unwritten stands
    // out.
    std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);
    mixer.Render(out.data(), frames);
    return out;
  }
  std::vector<float> Spectrum() {
    std::vector<float> s(SPECTRUM_BANDS);
    mixer.GetSpectrum(s.data());
    return s;
  }
  AudioMixer mixer;
};

// Examples of the rounding: 440 / 93.75 = 4.69 gives band 5 and 1000 / 93.75 = 10.67 gives band
// 11.
TEST_F(AudioMixerTest, SpectrumPeakIsTheBandOfTheSineFrequency) {
  struct Case {
    float hz;
    int band;
  };
  // Band k is centred on k * 93.75 Hz; off-centre tones land on the nearest band.
  for (Case c : {Case{BandCentre(20), 20}, Case{440, 5}, Case{1000, 11}, Case{7000, 75}, Case{15000, 160},
                 Case{BandCentre(255), 255}}) {
    SCOPED_TRACE(c.hz);
    // A mixer for each case, so the looping tone of the case before does not sound along.
    AudioMixer fresh;
    fresh.Play(SineClip(c.hz, 0.5f), {.loop = true});
    std::vector<float> out(4096 * 2);
    fresh.Render(out.data(), 4096);
    std::vector<float> spectrum(SPECTRUM_BANDS);
    fresh.GetSpectrum(spectrum.data());
    EXPECT_EQ(PeakBand(spectrum.data()), c.band);
    // The height is checked only for a tone at the centre of its band, where it equals the tone's
    // amplitude.
    if (c.band == 20) {
      EXPECT_NEAR(spectrum[static_cast<size_t>(c.band)], 0.5f, 0.01f);
    }
  }
}

TEST_F(AudioMixerTest, SpectrumReadsChannelZeroAsHeard) {
  // Silence before anything has played.
  for (float v : Spectrum()) EXPECT_EQ(v, 0.0f);

  // A tone on the right channel only does not reach the spectrum; on the left it does.
  std::vector<float> rightOnly, leftOnly;
  // Interleaved pairs: a zero in the first or the second place keeps the tone off the left or the
  // right channel.
  for (float s : Sine(BandCentre(30), 0.5f, RATE)) {
    rightOnly.insert(rightOnly.end(), {0.0f, s});
    leftOnly.insert(leftOnly.end(), {s, 0.0f});
  }
  auto right = mixer.Play(std::make_shared<const eng::AudioClip>(rightOnly, 2), {.loop = true});
  Render(2048);
  for (float v : Spectrum()) EXPECT_LT(v, 1e-5f);
  mixer.Stop(right);
  mixer.Play(std::make_shared<const eng::AudioClip>(leftOnly, 2), {.loop = true});
  Render(2048);
  EXPECT_EQ(PeakBand(Spectrum().data()), 30);

  // Muting the listener silences what the spectrum sees.
  mixer.SetListenerVolume(0);
  Render(2048);
  for (float v : Spectrum()) EXPECT_LT(v, 1e-6f);
}

TEST_F(AudioMixerTest, PitchScalesFrequencyAndDuration) {
  const int clipFrames = RATE / 2;
  struct Case {
    float pitch;
    int band;
  };
  for (Case c : {Case{0.5f, 10}, Case{1.0f, 20}, Case{2.0f, 40}, Case{1.5f, 30}}) {
    SCOPED_TRACE(c.pitch);
    AudioMixer fresh;
    auto id = fresh.Play(SineClip(BandCentre(20), 0.5f, clipFrames), {.pitch = c.pitch});
    // Playing faster shortens the clip: 24000 frames last 12000 at pitch 2, 16000 at 1.5 and 48000
    // at 0.5, while band 20 moves to 40, 30 and 10.
    const int expected = static_cast<int>(clipFrames / c.pitch);
    std::vector<float> out(static_cast<size_t>(expected + 4096) * 2);
    fresh.Render(out.data(), 2048);
    std::vector<float> spectrum(SPECTRUM_BANDS);
    fresh.GetSpectrum(spectrum.data());
    EXPECT_EQ(PeakBand(spectrum.data()), c.band);
    EXPECT_TRUE(fresh.IsPlaying(id));
    // Continues behind the first 2048 frames, so both calls together fill the buffer of expected +
    // 4096 frames exactly.
    fresh.Render(out.data() + 2048 * 2, expected + 2048);
    EXPECT_FALSE(fresh.IsPlaying(id));
    // Sound lasts clipFrames / pitch frames, then silence.
    EXPECT_GT(PeakOf(out, 0, expected - 200, expected - 2), 0.3f);
    // The two frames around the expected end are left out, as rounding may move the last one
    // slightly.
    EXPECT_EQ(PeakOf(out, 0, expected + 2, expected + 4096), 0.0f);
  }
}

TEST_F(AudioMixerTest, PitchChangeWhilePlayingMovesTheTone) {
  auto id = mixer.Play(SineClip(BandCentre(16)), {.loop = true});
  Render(2048);
  EXPECT_EQ(PeakBand(Spectrum().data()), 16);
  mixer.SetPitch(id, 2.0f);
  Render(2048);
  EXPECT_EQ(PeakBand(Spectrum().data()), 32);
  mixer.SetPitch(id, 1000.0f);  // clamped, not a runaway read position
  Render(256);
  EXPECT_TRUE(mixer.IsPlaying(id));
}

// Adds named buses and snapshots to the mixer. The buses come first, since a snapshot that names
// an unknown bus logs a warning and a sound sent to one plays on the master bus. The music voice
// loops a constant 0.5, so an output of 0.1 means a bus volume of 0.2.
class SnapshotTest : public AudioMixerTest {
 protected:
  void SetUp() override {
    mixer.AddBus("Music");
    mixer.AddBus("SFX");
    mixer.AddSnapshot({"EndGame", {{"Music", 0.2f, std::nullopt}, {"SFX", 1.0f, 500.0f}}});
    mixer.AddSnapshot({"BossIntro", {{"Music", 0.0f, std::nullopt}}});
    mixer.AddSnapshot({"LevelStart", {{"Music", 1.0f, std::nullopt}, {"SFX", 1.0f, 22000.0f}}});
    // A steady level on the music bus shows the bus volume in the output.
    mixer.Play(ConstantClip(0.5f, RATE), {.loop = true, .bus = "Music"});
  }
  // Takes the last sample of 64 frames, when a gain ramp has ended. It renders, so it also moves a
  // running transition forward a little.
  float MusicLevel() { return Render(64).back(); }
};

TEST_F(SnapshotTest, TransitionInterpolatesOverRenderedTime) {
  mixer.TransitionTo("EndGame", 1.0f);
  EXPECT_EQ(mixer.currentSnapshot(), "EndGame");
  EXPECT_FLOAT_EQ(mixer.GetBusVolume("Music"), 1.0f);  // nothing moves until frames are rendered
  Render(RATE / 2);
  // Halfway from 1.0 to 0.2.
  EXPECT_NEAR(mixer.GetBusVolume("Music"), 0.6f, 1e-4f);
  // The cutoff moves evenly in pitch and not in hertz: the midpoint of 22000 and 500 is about 3317
  // Hz, where a linear path would give 11250.
  EXPECT_NEAR(mixer.GetBusLowPassCutoff("SFX"), std::sqrt(22000.0f * 500.0f),
              1.0f);  // log-frequency midpoint
  // MusicLevel itself renders 64 more frames of the transition, hence the wider tolerance.
  EXPECT_NEAR(MusicLevel(), 0.5f * 0.6f, 0.005f);
  Render(RATE / 2);
  EXPECT_FLOAT_EQ(mixer.GetBusVolume("Music"), 0.2f);
  EXPECT_FLOAT_EQ(mixer.GetBusLowPassCutoff("SFX"), 500.0f);
  EXPECT_NEAR(MusicLevel(), 0.1f, 1e-4f);
  Render(RATE);
  EXPECT_FLOAT_EQ(mixer.GetBusVolume("Music"), 0.2f);  // holds at the target
}

// A transition of zero length shows in the bus volume without any rendering.
TEST_F(SnapshotTest, ZeroTimeAppliesAtOnceAndNewTransitionStartsWhereTheOldOneIs) {
  mixer.TransitionTo("BossIntro", 0.0f);
  EXPECT_FLOAT_EQ(mixer.GetBusVolume("Music"), 0.0f);
  EXPECT_NEAR(MusicLevel(), 0.0f, 1e-6f);
  mixer.TransitionTo("LevelStart", 0.0f);
  EXPECT_FLOAT_EQ(mixer.GetBusVolume("Music"), 1.0f);

  mixer.TransitionTo("EndGame", 1.0f);
  Render(RATE / 2);  // music at 0.6
  mixer.TransitionTo("LevelStart", 1.0f);
  Render(RATE / 2);
  // Halfway from 0.6 to 1.0. Starting from EndGame's target of 0.2 instead would give 0.6.
  EXPECT_NEAR(mixer.GetBusVolume("Music"), 0.8f, 1e-4f);
}

// Muting is kept apart from the volume: snapshots go on setting the volume while the bus is
// silent, and unmuting reveals the last one set, here EndGame's 0.2.
TEST_F(SnapshotTest, AMutedBusStaysSilentThroughSnapshotsAndSoundsAtTheirVolumeWhenUnmuted) {
  mixer.SetBusMuted("Music", true);
  EXPECT_TRUE(mixer.IsBusMuted("Music"));
  EXPECT_NEAR(MusicLevel(), 0.0f, 1e-6f);
  mixer.TransitionTo("EndGame", 0.0f);
  mixer.TransitionTo("LevelStart", 0.0f);  // a snapshot naming the bus does not unmute it
  EXPECT_NEAR(MusicLevel(), 0.0f, 1e-6f);
  mixer.TransitionTo("EndGame", 0.0f);
  mixer.SetBusMuted("Music", false);
  Render(64);  // the gain ramps over one block
  EXPECT_NEAR(MusicLevel(), 0.5f * 0.2f, 1e-4f);
  eng::LogCapture log;
  mixer.SetBusMuted("Nowhere", true);
  // An unknown bus is neither created nor remembered as muted; the request only logs.
  EXPECT_FALSE(mixer.IsBusMuted("Nowhere"));
  EXPECT_TRUE(log.ContainsPart("Audio bus 'Nowhere' does not exist"));
}

TEST_F(SnapshotTest, UnknownNamesWarnAndChangeNothing) {
  eng::LogCapture log;
  mixer.TransitionTo("EndGame", 0.0f);
  mixer.TransitionTo("NoSuchSnapshot", 0.0f);
  EXPECT_TRUE(log.Contains("Mixer snapshot 'NoSuchSnapshot' does not exist"));
  // A refused transition leaves the earlier snapshot current, along with its volumes.
  EXPECT_EQ(mixer.currentSnapshot(), "EndGame");
  EXPECT_FLOAT_EQ(mixer.GetBusVolume("Music"), 0.2f);

  mixer.AddSnapshot({"Odd", {{"Ambience", 0.0f, std::nullopt}, {"Music", 0.5f, std::nullopt}}});
  // The warning comes when the snapshot is added, before it is used. Only the unknown entry is
  // lost, as the music entry still works below.
  EXPECT_TRUE(log.ContainsPart("unknown audio bus 'Ambience'"));
  mixer.TransitionTo("Odd", 0.0f);
  EXPECT_FLOAT_EQ(mixer.GetBusVolume("Music"), 0.5f);

  // Setting a bus by hand ends its transition.
  mixer.TransitionTo("LevelStart", 1.0f);
  mixer.SetBusVolume("Music", 0.3f);
  Render(RATE);
  // Had the transition gone on, a full second would have brought the bus to 1.0.
  EXPECT_FLOAT_EQ(mixer.GetBusVolume("Music"), 0.3f);
}

// Follows one voice through pause, resume and stop. The state changes at once with each call,
// while the sound needs a few frames more to fade.
TEST_F(AudioMixerTest, StopPauseResumeAndLoop) {
  auto clip = SineClip(BandCentre(10), 0.5f, RATE / 10);
  auto id = mixer.Play(clip);
  Render(1000);
  ASSERT_TRUE(mixer.IsPlaying(id));

  mixer.Pause(id);
  EXPECT_FALSE(mixer.IsPlaying(id));
  EXPECT_TRUE(mixer.IsPaused(id));
  Render(64);  // the short fade-out
  // Read after the fade-out, because the position still moves while the voice fades.
  const float heldAt = mixer.GetTime(id);
  auto paused = Render(2000);
  EXPECT_EQ(PeakOf(paused, 0, 0, 2000), 0.0f);
  EXPECT_FLOAT_EQ(mixer.GetTime(id), heldAt);
  mixer.Resume(id);
  auto resumed = Render(1000);
  // The first 100 frames are skipped to leave room for the fade-in.
  EXPECT_GT(PeakOf(resumed, 0, 100, 1000), 0.4f);
  EXPECT_GT(mixer.GetTime(id), heldAt);

  mixer.Stop(id);
  EXPECT_FALSE(mixer.IsPlaying(id));
  auto stopped = Render(1000);
  EXPECT_EQ(PeakOf(stopped, 0, 64, 1000), 0.0f);

  // A looping voice plays on past its clip's end, and ends at the clip's end once looping is off.
  auto looped = mixer.Play(clip, {.loop = true});
  // Half a second is five times the clip's length, so the voice has wrapped several times.
  Render(RATE / 2);
  EXPECT_TRUE(mixer.IsPlaying(looped));
  mixer.SetLoop(looped, false);
  // One clip length and a little more: wherever the voice stood, it reaches the clip's end within
  // that.
  Render(RATE / 10 + 64);
  EXPECT_FALSE(mixer.IsPlaying(looped));
}

TEST_F(AudioMixerTest, VolumeBusAndListenerScaleTheOutput) {
  mixer.AddBus("SFX", 0.5f);
  auto id = mixer.Play(ConstantClip(0.8f, RATE), {.volume = 0.5f, .bus = "SFX"});
  // The factors multiply: 0.8 from the clip, 0.5 from the voice and 0.5 from the bus give 0.2.
  EXPECT_NEAR(Render(128).back(), 0.8f * 0.5f * 0.5f, 1e-6f);
  mixer.SetVolume(id, 1.0f);
  mixer.SetBusVolume(AudioMixer::MASTER_BUS, 0.5f);
  // The voice is doubled and the master bus halved, so the result stays at 0.2.
  EXPECT_NEAR(Render(128).back(), 0.8f * 0.5f * 0.5f, 1e-6f);
  mixer.SetListenerVolume(0.0f);
  EXPECT_EQ(Render(128).back(), 0.0f);
  mixer.SetListenerVolume(1.0f);
  EXPECT_NEAR(Render(128).back(), 0.2f, 1e-6f);

  // Loud mixes are limited to full scale.
  for (int i = 0; i < 4; ++i) mixer.Play(ConstantClip(0.9f, RATE));
  mixer.SetBusVolume(AudioMixer::MASTER_BUS, 1.0f);
  // The sum would be 4 × 0.9 + 0.8 × 0.5 = 4.0; the output stops at 1.0.
  EXPECT_EQ(Render(128).back(), 1.0f);
}

// The bounds describe the filter's shape. A tone at the cutoff drops to about 0.71, the usual -3
// dB point. At twenty times the cutoff less than 0.01 may remain, where a first-order filter would
// leave about 0.05. A cutoff of 22000 Hz must leave a tone as good as unchanged.
TEST_F(AudioMixerTest, LowPassAttenuatesAboveItsCutoff) {
  struct Case {
    float hz, cutoff, minGain, maxGain;
  };
  for (Case c : {Case{200, 5000, 0.97f, 1.01f}, Case{10000, 500, 0.0f, 0.01f}, Case{1000, 1000, 0.68f, 0.73f},
                 Case{10000, 22000, 0.999f, 1.001f}}) {
    SCOPED_TRACE(testing::Message() << c.hz << " Hz through " << c.cutoff << " Hz");
    AudioMixer fresh;
    fresh.Play(SineClip(c.hz, 0.5f), {.loop = true, .lowPassCutoff = c.cutoff});
    std::vector<float> out(RATE / 4 * 2);
    fresh.Render(out.data(), RATE / 4);
    // Measures the second half of the quarter second and divides by the clip's amplitude.
    const float gain = PeakOf(out, 0, RATE / 8, RATE / 4) / 0.5f;  // after the filter settles
    EXPECT_GE(gain, c.minGain);
    EXPECT_LE(gain, c.maxGain);
  }
  // A cutoff changed on a playing voice applies from the next block.
  auto id = mixer.Play(SineClip(10000, 0.5f), {.loop = true});
  mixer.SetLowPassCutoff(id, 300);
  EXPECT_LT(PeakOf(Render(RATE / 4), 0, RATE / 8, RATE / 4), 0.005f);
}

// Compares for exact equality, which works because the samples are whole multiples of 1/128 and at
// most 100/128, so floats hold them exactly and the output limit is not reached. No sample is
// zero, so a frame that is dropped shows up.
TEST_F(AudioMixerTest, AClipAtItsOwnRatePlaysSampleForSample) {
  struct Case {
    int channels;
    bool loop;
  };
  // 100 frames: the clip's end and a loop's wrap fall inside a mixing block.
  constexpr int FRAMES = 100;
  for (Case c : {Case{1, false}, Case{1, true}, Case{2, false}, Case{2, true}}) {
    SCOPED_TRACE(testing::Message() << c.channels << " channel(s), loop " << c.loop);
    std::vector<float> samples;
    for (int i = 0; i < FRAMES; ++i)
      for (int ch = 0; ch < c.channels; ++ch) samples.push_back((ch == 0 ? 1.0f : -1.0f) * (i + 1) / 128.0f);
    AudioMixer fresh;
    fresh.Play(std::make_shared<const eng::AudioClip>(samples, c.channels), {.loop = c.loop});
    std::vector<float> out(3 * FRAMES * 2);
    fresh.Render(out.data(), 3 * FRAMES);
    for (int f = 0; f < 3 * FRAMES; ++f) {
      const bool sounding = c.loop || f < FRAMES;
      // Where the frame reads in the clip: looping stereo frame 150 is clip frame 50, at index
      // 100, with its right sample at 101. For mono the right index equals the left one.
      const size_t at = static_cast<size_t>(f % FRAMES) * static_cast<size_t>(c.channels);
      const float left = sounding ? samples[at] : 0.0f;
      const float right = sounding ? samples[at + static_cast<size_t>(c.channels) - 1] : 0.0f;
      ASSERT_EQ(out[2 * static_cast<size_t>(f)], left) << "frame " << f;
      ASSERT_EQ(out[2 * static_cast<size_t>(f) + 1], right) << "frame " << f;
    }
  }
}

TEST_F(AudioMixerTest, ABusLowPassRingsOnAfterItsVoicesEnd) {
  mixer.AddBus("Music", 1.0f);
  mixer.SetBusLowPassCutoff("Music", 100);
  mixer.Play(ConstantClip(0.8f, 640), {.bus = "Music"});
  // Renders exactly the clip's 640 frames, so what follows comes from the filter alone.
  Render(640);
  // The filter's history still sounds once no voice feeds the bus, and dies away.
  const auto tail = Render(RATE / 10);
  EXPECT_GT(PeakOf(tail, 0, 64, 192), 0.01f);
  EXPECT_LT(PeakOf(tail, 0, RATE / 20, RATE / 10), 1e-4f);
}

TEST_F(AudioMixerTest, StaleIdsControlNothing) {
  auto shortClip = SineClip(1000, 0.5f, 100);
  auto first = mixer.Play(shortClip);
  Render(256);
  EXPECT_FALSE(mixer.IsPlaying(first));  // finished

  auto second = mixer.Play(SineClip(1000), {.loop = true});
  // A precondition of the test: only when both voices share a slot does the old id have a chance
  // to hit the new sound.
  ASSERT_EQ(second.slot, first.slot);  // the slot is reused...
  mixer.Stop(first);                   // ...but the old id no longer reaches it
  mixer.Pause(first);
  mixer.SetVolume(first, 0.0f);
  Render(256);
  EXPECT_TRUE(mixer.IsPlaying(second));
  EXPECT_FALSE(mixer.IsPlaying(first));
  EXPECT_GT(PeakOf(Render(256), 0, 0, 256), 0.4f);

  mixer.Stop(second);
  Render(64);
  auto third = mixer.Play(shortClip);
  // The voice of this id was stopped, so resuming must neither revive it nor disturb the one
  // started since.
  mixer.Resume(second);
  EXPECT_FALSE(mixer.IsPlaying(second));
  EXPECT_TRUE(mixer.IsPlaying(third));
  // A default id stands for no voice.
  EXPECT_FALSE(mixer.IsPlaying(eng::VoiceId{}));
}

TEST_F(AudioMixerTest, RefusedPlaysReturnInvalidIds) {
  eng::LogCapture log;
  // A null clip and an empty one are both turned down without taking a voice.
  EXPECT_FALSE(mixer.Play(nullptr).valid());
  EXPECT_FALSE(mixer.Play(std::make_shared<const eng::AudioClip>()).valid());

  // An unknown bus is no reason to refuse: the sound plays at full level on the master bus.
  auto onMaster = mixer.Play(ConstantClip(0.25f, RATE), {.bus = "Nowhere"});
  EXPECT_TRUE(log.Contains("Audio bus 'Nowhere' does not exist; playing on the master bus"));
  EXPECT_NEAR(Render(64).back(), 0.25f, 1e-6f);
  mixer.Stop(onMaster);
  // Lets the stopped voice fade out and give up its slot; the loop below needs every one of them.
  Render(64);

  auto clip = ConstantClip(0.0f, RATE);
  for (int i = 0; i < AudioMixer::MAX_VOICES; ++i) ASSERT_TRUE(mixer.Play(clip).valid());
  // With all voices taken the new sound is refused and logged, and none of the playing ones makes
  // way for it.
  EXPECT_FALSE(mixer.Play(clip).valid());
  EXPECT_TRUE(log.ContainsPart("voices playing; sound not played"));
  EXPECT_EQ(mixer.soundingVoices(), AudioMixer::MAX_VOICES);
}

}  // namespace
