/*
 * Checks that the vibration and quality managers keep the player's settings in Prefs and obey
 * them, and that the quality manager measures the frame rate. The fixture points the engine's
 * global services at a temporary store, a recording sink and a known list of levels, and resets
 * them afterwards. Each test starts an Engine before asking script() for a manager, then compares
 * the results with the sink, store, quality settings or log.
 */
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "engine/platform/QualitySettings.h"
#include "engine/storage/Prefs.h"
#include "game/framework/managers/QualityManager.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/support/FakeResources.h"
#include "support/TempDir.h"

namespace {

struct SettingsTest : ::testing::Test {
  test::TempDir dir{"brumlo-settings"};
  test::FakeResources resources;
  eng::RecordingHapticsSink sink;
  eng::LogCapture log;
  SettingsTest() {
    eng::Prefs::Open(dir.Path());
    eng::Haptics::SetSink(&sink);
    eng::QualitySettings::SetNames({"Very Low", "Low", "Medium", "High"});
    eng::QualitySettings::SetTargetFrameRate(60);
  }
  // The sink is a member, so the global pointer to it is cleared here, before the members are
  // destroyed; the store is likewise closed before its directory goes.
  ~SettingsTest() override {
    eng::Haptics::SetSink(nullptr);
    eng::QualitySettings::SetNames({"Low", "Medium", "High"});
    eng::QualitySettings::SetTargetFrameRate(-1);
    eng::Prefs::Close();
  }
};

TEST_F(SettingsTest, PulsesAreGatedByTheStoredVibrationSwitch) {
  {
    eng::Engine engine;
    VibrationManager* m = VibrationManager::script();
    EXPECT_FALSE(m->GetIsMuted());
    EXPECT_FALSE(eng::Prefs::HasKey("vibrationmuted"));
    m->VibrateLight();
    m->VibrateHeavy();
    m->VibrateFailure();
    m->VibrateType(eng::HapticType::Selection);
    m->SetMuted();
    EXPECT_EQ(eng::Prefs::GetInt("vibrationmuted"), 1);
  }
  {
    eng::Engine engine;  // the next run starts muted
    VibrationManager* m = VibrationManager::script();
    EXPECT_TRUE(m->GetIsMuted());
    m->VibrateLight();
    m->VibrateType(eng::HapticType::Success);
    m->ToggleMute();
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(eng::Prefs::GetInt("vibrationmuted", -1), 0);
    m->VibrateLight();
  }
  using H = eng::HapticType;
  // Four pulses come from the first run and one from after the unmute; the light and success calls
  // made while muted add nothing.
  EXPECT_EQ(sink.pulses,
            (std::vector<H>{H::LightImpact, H::HeavyImpact, H::Failure, H::Selection, H::LightImpact}));
}

TEST_F(SettingsTest, QualityLevelsAreClampedAppliedStoredAndCarryTheirFrameRate) {
  eng::Engine engine;
  auto* templ = resources.AddTemplate("QualityManager").AddComponent<QualityManager>();
  // Pairs of level and frame rate, set on the template before script() is first called; levels 0
  // and 2 have no entry.
  templ->_additionalSettings = {{1, 30}, {3, 0}};
  QualityManager* m = QualityManager::script();
  // A fresh install: the highest level, stored at once.
  EXPECT_EQ(eng::QualitySettings::qualityLevel(), 3);
  EXPECT_EQ(eng::Prefs::GetInt("quality_settings_level", -1), 3);
  EXPECT_EQ(eng::QualitySettings::targetFrameRate(), 60);  // fps 0: unchanged
  struct Case {
    int asked, level, fps;
  };
  // The order matters, because a level without a rate keeps the last one: 7 clamps to 3 and leaves
  // 60, 1 sets 30, then 2 and the clamped -4 still show 30.
  for (Case c : {Case{7, 3, 60}, Case{1, 1, 30}, Case{2, 2, 30}, Case{-4, 0, 30}}) {
    m->SetLevel(c.asked);
    EXPECT_EQ(eng::QualitySettings::qualityLevel(), c.level) << c.asked;
    EXPECT_EQ(m->Level(), c.level) << c.asked;
    EXPECT_EQ(eng::QualitySettings::targetFrameRate(), c.fps) << c.asked;
  }
  // A stored level outside the list (edited, or from a build with more levels) reads clamped.
  for (auto [stored, level] : std::vector<std::pair<int, int>>{{9, 3}, {-2, 0}}) {
    // Written past SetLevel, so Level() has to clamp what it reads from the store rather than
    // return a remembered value.
    eng::Prefs::SetInt("quality_settings_level", stored);
    EXPECT_EQ(m->Level(), level) << stored;
  }
}

TEST_F(SettingsTest, TheFrameRateIsMeasuredEveryTwoSecondsAndWarnsBelowSixTenthsOfTheTarget) {
  eng::Engine engine;  // 60 frames per second of game time
  QualityManager* m = QualityManager::script();
  int warnings = 0;
  m->FPSWarning.Add([&] { ++warnings; });
  engine.RunSeconds(2.01f);
  EXPECT_NEAR(m->LastRate(), 60.0f, 1.0f);
  EXPECT_EQ(warnings, 0);
  // 50 frames in a 2 s measurement log 25 per second: below 0.6 x 60.
  m->_updateInterval = 2;
  // The coming frame is the fiftieth and outlasts the 0.001 s left, so it closes the measurement:
  // 50 / 2 = 25, under the limit of 36.
  m->_frames = 49;
  m->_timeleft = 0.001f;
  engine.Frame();
  EXPECT_TRUE(log.ContainsPart("fps : 25"));
  EXPECT_EQ(warnings, 1);
  m->_frames = 99;  // 50 per second against 60: no warning
  m->_timeleft = 0.001f;
  engine.Frame();
  EXPECT_TRUE(log.ContainsPart("fps : 50"));
  EXPECT_EQ(warnings, 1);
  // No target frame rate: nothing to fall short of, and no division by it.
  for (int target : {0, -1}) {
    eng::QualitySettings::SetTargetFrameRate(target);
    m->_frames = 1;
    m->_timeleft = 0.001f;
    engine.Frame();
    EXPECT_EQ(warnings, 1) << target;
  }
}

}  // namespace
