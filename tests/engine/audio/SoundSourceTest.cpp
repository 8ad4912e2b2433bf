/*
 * Runs a sound source against a headless audio system, stepping the engine frame by frame and
 * reading back the source's state and the mixer's voices and spectrum. Time moves only when
 * RunFrames is called, at 60 frames per second, so checks placed before it see a call's immediate
 * effect and checks after it see playback. A separate test opens the device output under the dummy
 * driver. The last test writes JSON into a temporary directory, loads it through the content
 * database, then compares the content checker's messages for good and broken files.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/SynthSound.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

// The member order matters: audio takes a reference to engine, so engine must be built first and
// destroyed after it. The log capture comes last, so the tests count only what is logged after
// both are up.
struct SoundSourceTest : ::testing::Test {
  eng::Engine engine;
  eng::AudioSystem audio{engine, eng::AudioOutputMode::Headless};
  eng::SynthSound blip;  // 0.1 s
  eng::LogCapture log;

  SoundSourceTest() {
    blip.name = "blip";
    blip.description.duration = 0.1f;
    blip.description.voice.waveform = eng::SynthWaveform::Square;
  }
  eng::SoundSource* MakeSource(bool loop = false) {
    eng::SoundSource* s = engine.CreateObject("Source")->AddComponent<eng::SoundSource>();
    s->synth = &blip;
    s->loop = loop;
    return s;
  }
};

TEST_F(SoundSourceTest, PlaysIntoTheHeadlessMixerUntilTheClipEndsOnTheFrameClock) {
  eng::SoundSource* s = MakeSource();
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  // LockMixer() is used as a temporary, so whatever it holds is released when the statement ends,
  // before the engine runs more frames.
  EXPECT_EQ(audio.LockMixer()->soundingVoices(), 1);
  engine.RunFrames(3);  // 0.05 s
  EXPECT_TRUE(s->isPlaying());
  // Three frames are 0.05 s; the looser bound of 0.03 leaves room for the position to trail the
  // frame clock.
  EXPECT_GT(s->time(), 0.03f);
  // Eight frames in all, about 0.133 s, so the 0.1 s clip has ended without a call to Stop().
  engine.RunFrames(5);  // past 0.1 s
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->clipLength(), 0.1f);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SoundSourceTest, PauseHoldsResumeCarriesOnStopAndDisableEnd) {
  eng::SoundSource* s = MakeSource(true);
  s->Play();
  engine.RunFrames(2);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  engine.RunFrames(1);  // the pause fades out over a few milliseconds
  // Read after the fade frame, since the position may still move during the fade. The next 20
  // frames last 0.333 s, which is 0.033 s past a whole number of loops, so a position that kept
  // running would differ even after wrapping.
  const float held = s->time();
  engine.RunFrames(20);
  EXPECT_FLOAT_EQ(s->time(), held);
  s->Resume();
  EXPECT_TRUE(s->isPlaying());
  engine.RunFrames(20);  // looped: past the clip's end
  EXPECT_TRUE(s->isPlaying());
  // Disabling ends the sound rather than pausing it. The fresh Play() after enabling gives Stop()
  // a running sound to end.
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  s->SetEnabled(true);
  s->Play();
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  // No frame runs after Stop(), so the position must return to zero within the call itself.
  EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(SoundSourceTest, PlayRestartsAndPlayOnCreatePlaysWhenEnabled) {
  eng::SoundSource* s = MakeSource();
  s->Play();
  engine.RunFrames(3);
  s->Play();
  // The second Play() must replace the first voice, not add one. The position had reached about
  // 0.05 s, so a value under 0.01 shows a restart.
  EXPECT_EQ(audio.LockMixer()->soundingVoices(), 1);
  EXPECT_LT(s->time(), 0.01f);

  eng::GameObject* inactive = engine.CreateObject("Later");
  // Deactivated before the component is added, so that synth and playOnCreate are already set when
  // activation enables the source.
  inactive->SetActive(false);
  auto* auto_ = inactive->AddComponent<eng::SoundSource>();
  auto_->synth = &blip;
  auto_->playOnCreate = true;
  EXPECT_FALSE(auto_->isPlaying());
  inactive->SetActive(true);
  EXPECT_TRUE(auto_->isPlaying());
  engine.DestroyImmediate(inactive);
  // Destroying the object silences its voice at once. The one left belongs to the first source,
  // which has not advanced since its restart.
  EXPECT_EQ(audio.LockMixer()->soundingVoices(), 1);
}

TEST_F(SoundSourceTest, MissingClipsAndNoAudioSystemPlayNothing) {
  eng::SoundSource* s = engine.CreateObject("Empty")->AddComponent<eng::SoundSource>();
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  s->clip = "sounds/none.wav";
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  s->Play();  // the failed load is remembered: one error only
  // The count covers the whole test: a source with neither clip nor synth added no error, and two
  // plays of the missing file added one.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
  // A new clip name is tried afresh despite the earlier failure. This one climbs out of the
  // content directory and is refused with its own error.
  s->clip = "../outside.wav";
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 2);
}

TEST_F(SoundSourceTest, LiveChangesReachThePlayingSound) {
  audio.LockMixer()->AddBus("Effects", 1);
  eng::SoundSource* s = MakeSource(true);
  s->bus = "Effects";
  s->Play();
  // The mixer needs a frame of output before its spectrum has anything to show.
  engine.RunFrames(1);
  float spectrum[eng::SPECTRUM_BANDS];
  audio.LockMixer()->GetSpectrum(spectrum);
  float loud = 0;
  for (float b : spectrum) loud += b;
  s->SetVolume(0);
  engine.RunFrames(2);
  audio.LockMixer()->GetSpectrum(spectrum);
  float quiet = 0;
  for (float b : spectrum) quiet += b;
  EXPECT_GT(loud, 0.1f);
  // Measured against the loud sum, so the check does not depend on the absolute level of the
  // spectrum.
  EXPECT_LT(quiet, loud * 0.01f);
  // With looping off, the current pass plays out and then ends. At most 0.1 s remains, and ten
  // frames give 0.167 s.
  s->SetLoop(false);
  engine.RunFrames(10);
  EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSystemTest, DeviceModeOpensTheDummyDriverAndBecomesCurrent) {
  eng::Engine engine;
  EXPECT_EQ(eng::AudioSystem::TryCurrent(), nullptr);
  {
    eng::AudioSystem audio(engine, eng::AudioOutputMode::Device);  // TestMain selects the dummy driver
    EXPECT_EQ(eng::AudioSystem::TryCurrent(), &audio);
    EXPECT_TRUE(audio.device().isOpen());
    eng::SynthSound tone;
    tone.description.duration = 0.05f;
    eng::SoundSource* s = engine.CreateObject("Tone")->AddComponent<eng::SoundSource>();
    s->synth = &tone;
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // About 0.033 s of a 0.05 s tone, so the audio system is destroyed while the sound is
    // unfinished. Its destruction must also clear the current pointer, which is checked after the
    // block.
    engine.RunFrames(2);
  }
  EXPECT_EQ(eng::AudioSystem::TryCurrent(), nullptr);
}

// ---- content ----------------------------------------------------------------------------------------

void Write(const std::filesystem::path& root, const std::string& path, const std::string& text) {
  // An output stream does not create missing directories. The stream below is a temporary, so the
  // file is flushed and closed before anyone reads it.
  std::filesystem::create_directories((root / path).parent_path());
  std::ofstream(root / path) << text;
}

TEST(AudioContentTest, SynthSoundsAndMixersLoadFromContentAndTheirRulesAreChecked) {
  test::TempDir dir("brumlo-audio");
  Write(dir.Path(), "sounds/Punch.json", R"({"type": "SynthSound", "fields": {"duration": 0.15, "seed": 7,
    "voice": {"waveform": "Sine", "startFrequency": 160, "endFrequency": 45, "notes": [0, 5],
              "envelope": {"attack": 0.002, "release": 0.06}},
    "layers": [{"waveform": "Noise", "startFrequency": 8000, "endFrequency": 2000, "volume": 0.3}]}})");
  Write(dir.Path(), "sounds/Mixer.json", R"({"type": "AudioMixerAsset", "fields": {
    "buses": [{"name": "Music", "volume": 0.8}, {"name": "Effects"}],
    "snapshots": [{"name": "EndGame", "buses": [{"bus": "Music", "volume": 0.3, "lowPassCutoff": 900}]}]}})");
  {
    eng::Engine engine;
    eng::ContentDatabase db(dir.Path().string());
    auto* punch = db.Load<eng::SynthSound>("sounds/Punch.json");
    ASSERT_NE(punch, nullptr);
    eng::SynthDescription d = punch->GetDescription();
    EXPECT_EQ(d.seed, 7u);
    EXPECT_EQ(d.voice.notes, (std::vector<int>{0, 5}));
    EXPECT_FLOAT_EQ(d.voice.envelope.attack, 0.002f);
    ASSERT_TRUE(d.layer.has_value());
    EXPECT_EQ(d.layer->waveform, eng::SynthWaveform::Noise);
    // 0.15 s at 48000 frames per second is 7200 frames.
    EXPECT_EQ(punch->clip()->frames(), 7200);
    // Repeated calls must return the same clip, not synthesise a new one each time.
    EXPECT_EQ(punch->clip(), punch->clip());

    auto* mixerAsset = db.Load<eng::AudioMixerAsset>("sounds/Mixer.json");
    ASSERT_NE(mixerAsset, nullptr);
    eng::AudioMixer mixer;
    mixerAsset->ApplyTo(mixer);
    EXPECT_FLOAT_EQ(mixer.GetBusVolume("Music"), 0.8f);
    // A transition of zero length applies at once, without mixing a block. The snapshot's 0.3
    // replaces the bus volume of 0.8; multiplying them would give 0.24.
    mixer.TransitionTo("EndGame", 0);
    EXPECT_FLOAT_EQ(mixer.GetBusVolume("Music"), 0.3f);
    EXPECT_FLOAT_EQ(mixer.GetBusLowPassCutoff("Music"), 900.0f);
  }
  EXPECT_TRUE(eng::ContentCheck::Run(dir.Path().string()).errors.empty());

  Write(dir.Path(), "sounds/Bad.json", R"({"type": "SynthSound", "fields": {"duration": 0,
    "voice": {"startFrequency": 0}, "layers": [{}, {}]}})");
  Write(dir.Path(), "sounds/BadMixer.json", R"({"type": "AudioMixerAsset", "fields": {
    "buses": [{"name": "Music"}, {"name": "Music"}],
    "snapshots": [{"name": "A", "buses": [{"bus": "Voices"}]}, {"name": "A"}]}})");
  std::vector<std::string> lines;
  for (const auto& e : eng::ContentCheck::Run(dir.Path().string()).errors) lines.push_back(e.ToString());
  // The order is part of the expectation: the layer count is reported before the duration,
  // although the file lists the duration first. Indices in the paths count from zero, so /buses/1
  // is the second "Music".
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          "sounds/Bad.json: /fields/layers: expected at most one layer voice, found 2",
          "sounds/Bad.json: /fields/duration: expected a duration above 0 and at most 30 seconds",
          "sounds/Bad.json: /fields/voice/startFrequency: expected a frequency above 0 and below 48000 Hz",
          "sounds/BadMixer.json: /fields/buses/1/name: the bus \"Music\" is listed twice",
          "sounds/BadMixer.json: /fields/snapshots/0/buses/0/bus: the mixer has no bus \"Voices\"",
          "sounds/BadMixer.json: /fields/snapshots/1/name: the snapshot \"A\" is listed twice",
      }));
}

}  // namespace
