/*
 * Checks the audio device in its two modes. In device mode a callback drives the mixer on its own
 * time, so the tests reach the mixer through Lock and wait for rendered frames. In headless mode
 * nothing is rendered until Advance is called, which makes frame counts predictable. One test also
 * forces the default driver to fail, to see the fallback.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SynthDescription.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSignals.h"

namespace {

// Sets an environment variable for the scope and restores the earlier value.
class ScopedEnv {
 public:
  // Keeps the name as a pointer, so it must outlive the object, as a literal does. The old value
  // is copied before setenv, which may invalidate what getenv returned.
  ScopedEnv(const char* name, const char* value) : _name(name) {
    const char* old = std::getenv(name);
    _had = old != nullptr;
    if (_had) _old = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (_had) {
      // A variable that was set to an empty text is put back as such; one that was not set is
      // removed again.
      setenv(_name, _old.c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }

 private:
  const char* _name;
  bool _had = false;
  std::string _old;
};

// Waits (bounded) until the device's callback has mixed at least `frames` frames.
bool WaitForRendered(eng::AudioDevice& device, int64_t frames) {
  for (int i = 0; i < 2000; ++i) {
    // The handle from Lock is a temporary that ends with this condition, so it is not held during
    // the sleep. The 2000 tries of 2 ms give up after about four seconds.
    if (device.Lock()->renderedFrames() >= frames) return true;
    SDL_Delay(2);
  }
  return false;
}

// Relies on surroundings in which device mode picks the dummy driver without a warning.
TEST(AudioDevice, PlaysIntoTheDummyDriverWithoutErrors) {
  eng::LogCapture log;
  eng::AudioDevice device;
  ASSERT_TRUE(device.Open(eng::AudioOutputMode::Device));
  EXPECT_EQ(device.driverName(), "dummy");
  EXPECT_FALSE(device.isHeadless());
  eng::SynthDescription click;
  click.name = "click";
  click.duration = 0.05f;
  auto clip = std::make_shared<const eng::AudioClip>(eng::SynthesizeClip(click));
  {
    // The handle ends with this block, before WaitForRendered asks for its own.
    auto mixer = device.Lock();
    mixer->AddBus("SFX");
    mixer->AddSnapshot({"EndGame", {{"SFX", 0.5f, 800.0f}}});
    mixer->Play(clip, {.bus = "SFX"});
    mixer->TransitionTo("EndGame", 0.01f);
  }
  // A tenth of a second is ten times the length of the transition, so the bus has reached its
  // target of 0.5 when it is read.
  EXPECT_TRUE(WaitForRendered(device, eng::AUDIO_SAMPLE_RATE / 10));
  EXPECT_FLOAT_EQ(device.Lock()->GetBusVolume("SFX"), 0.5f);
  device.Close();
  EXPECT_TRUE(device.isHeadless());
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

TEST(AudioDevice, FallsBackToTheDummyDriverWhenTheDefaultFails) {
  eng::LogCapture log;
  eng::AudioDevice device;
  {
    // Needed only while Open chooses a driver; the earlier value is back before the checks.
    ScopedEnv env("SDL_AUDIODRIVER", "no-such-driver");
    ASSERT_TRUE(device.Open(eng::AudioOutputMode::Device));
  }
  EXPECT_EQ(device.driverName(), "dummy");
  EXPECT_TRUE(log.ContainsPart("using the dummy audio driver"));
  // Frames arriving show that the fallback driver really runs the callback.
  EXPECT_TRUE(WaitForRendered(device, 1024));
}

TEST(AudioDevice, HeadlessModeRendersTheFramesTimeAsksFor) {
  eng::AudioDevice device;
  ASSERT_TRUE(device.Open(eng::AudioOutputMode::Headless));
  EXPECT_TRUE(device.isHeadless());
  device.Lock()->AddBus("Music");
  device.Lock()->AddSnapshot({"BossIntro", {{"Music", 0.0f, std::nullopt}}});
  device.Lock()->Play(audiotest::SineClip(1000), {.loop = true, .bus = "Music"});
  device.Lock()->TransitionTo("BossIntro", 0.5f);
  // 1/144 s is a fraction of a frame over 333; the fractions carry, so one second is 48000 frames.
  for (int i = 0; i < 72; ++i) device.Advance(1.0 / 144.0);
  // With the fractions dropped, 72 steps of 333 frames would give only 23976. At 24000 frames the
  // half-second transition is also just complete.
  EXPECT_EQ(device.Lock()->renderedFrames(), 24000);
  EXPECT_FLOAT_EQ(device.Lock()->GetBusVolume("Music"), 0.0f);
  for (int i = 0; i < 72; ++i) device.Advance(1.0 / 144.0);
  EXPECT_NEAR(static_cast<double>(device.Lock()->renderedFrames()), 48000, 1);
  // A step of zero or less must render nothing and leave the carried time alone.
  device.Advance(0);
  device.Advance(-1);
  EXPECT_NEAR(static_cast<double>(device.Lock()->renderedFrames()), 48000, 1);
}

}  // namespace
