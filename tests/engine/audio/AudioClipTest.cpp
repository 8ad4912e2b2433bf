/*
 * Checks that audio files of different formats load into clips at the mixer's sample rate with one
 * or two channels. The WAV inputs are generated here by WriteWav in a folder of the test's own,
 * while the Ogg input is a file in the source tree. Every test goes through AudioClip::Load and
 * looks at the result's frame count, channels and levels. A load that fails is expected to give an
 * empty clip and one logged error.
 */
#include <gtest/gtest.h>
#include "BuildPaths.h"
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSignals.h"

namespace fs = std::filesystem;
using eng::AudioClip;

namespace {

// Writes a PCM WAV file of 8-bit unsigned or 16-bit signed samples from interleaved floats.
void WriteWav(const fs::path& path, const std::vector<float>& samples, int channels, int rate, int bits) {
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<uint32_t>(samples.size() * static_cast<size_t>(bits / 8));
  f.write("RIFF", 4);
  // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
  // data chunk's header, then the samples.
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  // The format chunk has 16 bytes and starts with format 1, uncompressed PCM.
  u32(16);
  u16(1);
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  // Bytes per second, then bytes per frame: 44100 Hz stereo at 16 bits gives 176400 and 4.
  u32(static_cast<uint32_t>(rate * channels * bits / 8));
  u16(static_cast<uint16_t>(channels * bits / 8));
  u16(static_cast<uint16_t>(bits));
  f.write("data", 4);
  u32(bytes);
  for (float s : samples) {
    if (bits == 8) {
      // Eight-bit WAV samples are unsigned around 128: 0.5 becomes 64 + 128 = 192 and -0.25
      // becomes -32 + 128 = 96.
      f.put(static_cast<char>(static_cast<uint8_t>(std::lround(s * 127.0f) + 128)));
    } else {
      u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767.0f))));
    }
  }
}

class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run in parallel out of each other's
    // folders.
    dir = fs::temp_directory_path() / ("brumlo-audio-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

// Each file lasts a tenth of a second, so the clip must have a tenth of the mixer's rate in frames
// whatever the source rate: 4410 frames at 44100 Hz turn into 4800 at 48000. The upper-case
// extension has to load too.
TEST_F(AudioClipTest, WavConvertsToMixerRateKeepingChannels) {
  struct Case {
    int channels, rate, bits;
    const char* file;
  };
  for (Case c : {Case{2, 44100, 16, "stereo16.wav"}, Case{1, 22050, 8, "mono8.WAV"},
                 Case{1, 48000, 16, "same.wav"}, Case{4, 48000, 16, "quad.wav"}}) {
    SCOPED_TRACE(c.file);
    // Steady levels per channel: +0.5, -0.25, ... survive any rate conversion unchanged.
    const int frames = c.rate / 10;
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
      for (int ch = 0; ch < c.channels; ++ch) samples.push_back(ch % 2 == 0 ? 0.5f : -0.25f);
    }
    WriteWav(dir / c.file, samples, c.channels, c.rate, c.bits);
    AudioClip clip = AudioClip::Load((dir / c.file).string());
    ASSERT_FALSE(clip.empty());
    // More than two channels are folded to stereo; mono stays mono.
    EXPECT_EQ(clip.channels(), c.channels >= 2 ? 2 : 1);
    EXPECT_EQ(clip.frames(), eng::AUDIO_SAMPLE_RATE / 10);
    const int64_t mid = clip.frames() / 2, last = clip.frames() - 1;
    if (c.channels == 4) {
      // Front and rear fold together: left and right keep their sign.
      EXPECT_GT(clip.Sample(mid, 0), 0.2f);
      EXPECT_LT(clip.Sample(mid, 1), -0.05f);
    } else {
      EXPECT_NEAR(clip.Sample(mid, 0), 0.5f, 0.01f);
      EXPECT_NEAR(clip.Sample(last - 64, 0), 0.5f, 0.01f);  // the end is not lost in resampling
      if (c.channels == 2) {
        EXPECT_NEAR(clip.Sample(mid, 1), -0.25f, 0.01f);
      }
    }
    // The index equal to frames() is the first one past the end and must read as silence.
    EXPECT_EQ(clip.Sample(clip.frames(), 0), 0.0f);  // outside the clip
  }
}

// The tones sit on bands 20 and 40, as bands are 93.75 Hz apart. Were the samples taken over
// without conversion, 1875 Hz would sound as about 2041 Hz and land on band 22, and swapped
// channels would swap the bands.
TEST_F(AudioClipTest, OggDecodesAndResamplesBothChannels) {
  // 0.3 s at 44.1 kHz: a 1875 Hz tone on the left, 3750 Hz on the right.
  AudioClip clip = AudioClip::Load(BRUMLO_SOURCE_DIR "/tests/engine/audio/data/two_tones.ogg");
  ASSERT_FALSE(clip.empty());
  EXPECT_EQ(clip.channels(), 2);
  EXPECT_EQ(clip.frames(), eng::AUDIO_SAMPLE_RATE * 3 / 10);
  const auto mid = static_cast<size_t>(clip.frames() / 2);
  EXPECT_EQ(audiotest::PeakBandAt(clip.samples(), 2, 0, mid), 20);
  EXPECT_EQ(audiotest::PeakBandAt(clip.samples(), 2, 1, mid), 40);
}

// Covers absent files, files whose content does not match their extension and an extension that is
// no audio format.
TEST_F(AudioClipTest, FailuresLogTheFileAndGiveAnEmptyClip) {
  std::ofstream(dir / "garbage.ogg") << "this is not audio";
  std::ofstream(dir / "garbage.wav") << "RIFF nonsense";
  std::ofstream(dir / "notes.txt") << "hello";
  for (const char* name : {"missing.wav", "missing.ogg", "garbage.ogg", "garbage.wav", "notes.txt"}) {
    SCOPED_TRACE(name);
    // Created anew for each file, so the count of one error belongs to this load alone.
    eng::LogCapture log;
    const std::string path = (dir / name).string();
    EXPECT_TRUE(AudioClip::Load(path).empty());
    ASSERT_EQ(log.Count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsPart("Audio clip '" + path + "' could not be loaded: "));
  }
}

}  // namespace
