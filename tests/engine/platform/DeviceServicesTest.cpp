/*
 * Checks the services that stand between the game and the device: haptic pulses, quality level and
 * frame rate, opening links, and the device identifier. Haptics and Platform are reached through
 * static calls, so a test installs a recording object, makes its calls, and uninstalls the object
 * before it goes out of scope. The quality settings are static calls too, but their values belong
 * to the current engine, and a test that runs without one puts the defaults back itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/QualitySettings.h"

namespace {

TEST(Haptics, PulsesReachTheSinkAndNoneIsDropped) {
  eng::RecordingHapticsSink sink;
  eng::Haptics::Pulse(eng::HapticType::Failure);  // no sink: dropped, no crash
  eng::Haptics::SetSink(&sink);
  eng::Haptics::Light();
  eng::Haptics::Heavy();
  eng::Haptics::Failure();
  eng::Haptics::Pulse(eng::HapticType::Selection);
  // Neither None nor a number outside the enum reaches the sink, so the expected list has four
  // entries for the six pulses sent while it was installed.
  eng::Haptics::Pulse(eng::HapticType::None);
  eng::Haptics::Pulse(static_cast<eng::HapticType>(42));
  // The sink is a local object, so it must be detached before the test returns.
  eng::Haptics::SetSink(nullptr);
  EXPECT_EQ(sink.pulses,
            (std::vector<eng::HapticType>{eng::HapticType::LightImpact, eng::HapticType::HeavyImpact,
                                          eng::HapticType::Failure, eng::HapticType::Selection}));
}

TEST(QualitySettings, LevelIsClampedAndAnnounced) {
  std::vector<int> seen;
  auto token = eng::QualitySettings::levelChanged().Add([&](int l) { seen.push_back(l); });
  // Four names make 3 the highest level: 7 is lowered to 3 and -2 is raised to 0.
  eng::QualitySettings::SetNames({"Very Low", "Low", "Medium", "High"});
  eng::QualitySettings::SetQualityLevel(7);
  EXPECT_EQ(eng::QualitySettings::qualityLevel(), 3);
  eng::QualitySettings::SetQualityLevel(-2);
  EXPECT_EQ(eng::QualitySettings::qualityLevel(), 0);
  // The level is already 0, so listeners hear nothing and seen keeps two entries.
  eng::QualitySettings::SetQualityLevel(0);
  EXPECT_EQ(seen, (std::vector<int>{3, 0}));
  // Back to three names and level 2, the state that a new engine starts with.
  eng::QualitySettings::SetNames({"Low", "Medium", "High"});
  eng::QualitySettings::SetQualityLevel(2);
  // The listener holds a reference to the local vector and must not outlive it.
  eng::QualitySettings::levelChanged().Remove(token);

  eng::QualitySettings::SetTargetFrameRate(30);
  EXPECT_EQ(eng::QualitySettings::targetFrameRate(), 30);
  // Zero is not kept as a rate but becomes -1, which is also the default.
  eng::QualitySettings::SetTargetFrameRate(0);
  EXPECT_EQ(eng::QualitySettings::targetFrameRate(), -1);
}

// What one run of the program chose (the game's quality manager sets the frame rate of its level)
// does not carry over into the next engine of the same process, and a nested engine has its own.
TEST(QualitySettings, EachEngineStartsFromTheDefaults) {
  {
    eng::Engine first;
    eng::QualitySettings::SetTargetFrameRate(60);
    // Both values differ from the defaults of -1 and 2, so a leak into the nested or the next
    // engine would show.
    eng::QualitySettings::SetQualityLevel(0);
    {
      eng::Engine nested;
      EXPECT_EQ(eng::QualitySettings::targetFrameRate(), -1);
      EXPECT_EQ(eng::QualitySettings::qualityLevel(), 2);
      eng::QualitySettings::SetTargetFrameRate(30);
    }
    // The nested engine ended with its block, and its 30 must not have replaced the outer values.
    EXPECT_EQ(eng::QualitySettings::targetFrameRate(), 60);
    EXPECT_EQ(eng::QualitySettings::qualityLevel(), 0);
  }
  eng::Engine next;
  EXPECT_EQ(eng::QualitySettings::targetFrameRate(), -1);
  EXPECT_EQ(eng::QualitySettings::qualityLevel(), 2);
}

TEST(UrlOpener, OnlyPlainWebAndMailLinksOpen) {
  eng::RecordingUrlOpener opener;
  eng::Platform::SetUrlOpener(&opener);
  // The scheme decides, in either letter case, and it must come first in the text. A blank or a
  // line break refuses even an https address.
  const std::pair<const char*, bool> cases[] = {{"https://example.org/brumlo", true},
                                                {"HTTP://example.org", true},
                                                {"mailto:a@b.c?subject=Hi%20there", true},
                                                {"file:///etc/passwd", false},
                                                {"javascript:alert(1)", false},
                                                {"https://x.org/a b", false},
                                                {"https://x.org/\n--arg", false},
                                                {"", false},
                                                {"-e https://x.org", false}};
  for (auto& [url, ok] : cases) {
    // A new capture for each address, so the count covers that address alone: one error when
    // refused, none when opened.
    eng::LogCapture log;
    EXPECT_EQ(eng::Platform::OpenURL(url), ok) << url;
    EXPECT_EQ(log.Count(eng::LogLevel::Error), ok ? 0 : 1) << url;
  }
  eng::Platform::SetUrlOpener(nullptr);
  EXPECT_EQ(opener.opened.size(), 3u);
}

TEST(DeviceId, StableHexAndNotTheMachineId) {
  std::string a = eng::DeviceIdFromMachineId("0123456789abcdef0123456789abcdef");
  EXPECT_EQ(a, eng::DeviceIdFromMachineId("0123456789abcdef0123456789abcdef"));
  // Only the last digit differs, and that must be enough for another identifier.
  EXPECT_NE(a, eng::DeviceIdFromMachineId("0123456789abcdef0123456789abcdee"));
  EXPECT_EQ(a.size(), 32u);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(a, "0123456789abcdef0123456789abcdef");
  eng::LogCapture quiet;
  std::string id = eng::Platform::deviceUniqueIdentifier();
  // The value depends on the machine, so only its length and its repeatability can be checked.
  EXPECT_EQ(id, eng::Platform::deviceUniqueIdentifier());
  EXPECT_EQ(id.size(), 32u);
}

}  // namespace
