// The progression screens from content, headless on the virtual clock: the upgrade tree, the daily
// missions and the skin picker drawn in both languages (saved under screenshots/progress/), and the
// upgrade tree used the way a player uses it: a step bought with coins once, a refused purchase
// changing nothing, and both surviving a restart on the same data folder.
#include <gtest/gtest.h>
#include "BuildPaths.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/platform/Localization.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/Currency.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/upgrades/CharacterUpgrades.h"
#include "game/progression/upgrades/UpgradeSection.h"
#include "game/ui/buttons/BrumloPurchaseButtonUpgrades.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

struct ProgressionScreens : test::ContentSceneFixture {
  ProgressionScreens() : ContentSceneFixture("brumlo-progress") {
    eng::SecurePrefs::Open(dir.Path());
    localization.LoadTables(std::filesystem::path(BRUMLO_SOURCE_DIR) / "content" / "texts");
    localization.Start(nullptr, eng::FixedSystemLanguage("en-US"));
  }
  ~ProgressionScreens() override { eng::SecurePrefs::Close(); }

  void Language(const char* name, const char* code) {
    localization.SetLanguageAndCode(name, code, false, true);
  }
  // The screen's template opened in the empty scene.
  eng::GameObject* Show(const char* path) {
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Empty"));
    eng::GameObject* templ = content.LoadTemplate(path);
    EXPECT_NE(templ, nullptr) << path;
    if (!templ) return nullptr;
    eng::GameObject* camera = engine.CreateObject("Main Camera");
    camera->AddComponent<eng::Camera>()->backgroundColor = eng::Color(0.29f, 0.64f, 0.88f);
    eng::GameObject* screen = eng::Instantiate(*templ);
    engine.RunSeconds(1.5f);  // start-up counts and fills
    return screen;
  }
  void Save(eng::RenderSystem& render, const std::string& name) {
    engine.Frame();
    const auto dirPath = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "progress";
    std::filesystem::create_directories(dirPath);
    const auto png = dirPath / (name + ".png");
    ASSERT_NE(render.Device(), nullptr);
    ASSERT_TRUE(render.Device()->SavePng(png.string()));
    std::printf("screenshot: %s\n", png.c_str());
  }
  Currency* Coins() { return content.Load<Currency>("data/economy/coins.json"); }

  eng::Localization localization;
};

TEST_F(ProgressionScreens, ScreenshotsInBothLanguages) {
  eng::UiSystem ui(engine);
  eng::RenderSystem render(engine,
                           // the screen the UI lays out for without an input system
                           eng::RenderDevice::Create(eng::RenderBackend::Software, 1920, 1080, "Brumlo"),
                           eng::FrameRateSettings{-1, 0});
  eng::UiOverlay overlay(ui, render);
  Coins()->SetAmount(1200);
  const struct {
    const char* name;
    const char* code;
    const char* suffix;
  } languages[] = {{"English", "en", "en"}, {"Chinese", "zh-CN", "zh"}};
  for (const auto& language : languages) {
    Language(language.name, language.code);
    for (const char* screen : {"upgrades/OverlayUpgrades", "missions/OverlayMissions", "skins/OverlaySkins"}) {
      ASSERT_NE(Show((std::string("templates/ui/") + screen + ".json").c_str()), nullptr);
      const std::string file = std::filesystem::path(screen).filename().string() + "_" + language.suffix;
      Save(render, file);
    }
  }
  for (const auto& line : log.Lines())
    if (line.text.find("_currAdSigle") == std::string::npos)  // no publisher SDK in this test
      EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

TEST_F(ProgressionScreens, AnUpgradeBoughtWithCoinsOnceARefusalChangesNothingBothSurviveARestart) {
  Language("English", "en");
  auto* tree = content.Load<CharacterUpgrades>("data/fighters/CharacterUpgrades.json");
  ASSERT_NE(tree, nullptr);
  Coins()->SetAmount(700);
  eng::GameObject* screen = Show("templates/ui/upgrades/OverlayUpgrades.json");
  ASSERT_NE(screen, nullptr);
  UpgradeSection* attackRow = nullptr;
  for (UpgradeSection* row : screen->GetComponentsInChildren<UpgradeSection>())
    if (row->brumloUpgrade == tree->attack) attackRow = row;
  ASSERT_NE(attackRow, nullptr);
  EXPECT_EQ(attackRow->title->text(), "Attack");
  attackRow->purchaseButton->ForceClick();
  EXPECT_EQ(Coins()->Amount(), 200) << "the coins drop once";
  EXPECT_EQ(tree->attack->CurrStep(), 1);
  attackRow->purchaseButton->ForceClick();  // 1000 now: refused
  EXPECT_EQ(Coins()->Amount(), 200);
  EXPECT_EQ(tree->attack->CurrStep(), 1);
  engine.RunSeconds(1);
  EXPECT_EQ(attackRow->levelText->text(), "2");

  eng::Prefs::Close();
  eng::SecurePrefs::Close();
  eng::Prefs::Open(dir.Path());
  eng::SecurePrefs::Open(dir.Path());
  EXPECT_EQ(Coins()->Amount(), 200);
  EXPECT_EQ(tree->attack->CurrStep(), 1);
}

}  // namespace
