// The progression screens from content, headless on the virtual clock: the upgrade tree, the daily
// missions, the skin picker and the mission-complete screen drawn in both languages (saved under
// screenshots/progress/); the upgrade tree used the way a player uses it (a step bought with coins
// once and pushing harder in the next run, a refused purchase changing nothing); a completed
// mission rewarded once by its screen; all of it surviving a restart on the same data folder.
#include <gtest/gtest.h>
#include "BuildPaths.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/Currency.h"
#include "game/fighters/body/PushForce.h"
#include "game/fighters/player/Player.h"
#include "game/modes/Stat.h"
#include "game/progression/missions/Mission.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/MissionObjective.h"
#include "game/progression/missions/MissionObjectiveCount.h"
#include "game/ui/notifications/Notification.h"
#include "game/ui/overlays/Overlay.h"
#include "game/ui/overlays/screens/OverlayMessage.h"
#include "game/ui/overlays/resolver/ConditionMissionComplete.h"
#include "game/progression/upgrades/CharacterUpgrades.h"
#include "game/progression/upgrades/UpgradeSection.h"
#include "game/ui/buttons/ButtonOpenHelpOverlay.h"
#include "game/ui/buttons/purchase/BrumloPurchaseButtonUpgrades.h"
#include "game/ui/buttons/purchase/BrumloPurchaseWithAdButton.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

struct ProgressionScreens : test::ContentSceneFixture {
  ProgressionScreens() : ContentSceneFixture("brumlo-progress") {
    eng::SecurePrefs::Open(dir.Path());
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
    ExpectNoRawTerms();
    ASSERT_NE(render.device(), nullptr);
    ASSERT_TRUE(render.device()->SavePng(png.string()));
    std::printf("screenshot: %s\n", png.c_str());
  }
  Currency* Coins() { return content.Load<Currency>("data/economy/coins.json"); }
  // The row of `upgrade` on the screen.
  UpgradeSection* Row(eng::GameObject* screen, UpgradeTemplate* upgrade) {
    for (UpgradeSection* row : screen->GetComponentsInChildren<UpgradeSection>())
      if (row->brumloUpgrade == upgrade) return row;
    return nullptr;
  }
  // The game closed and started again on the same data folder.
  void Restart() {
    eng::Prefs::Close();
    eng::SecurePrefs::Close();
    eng::Prefs::Open(dir.Path());
    eng::SecurePrefs::Open(dir.Path());
  }
  // The next run: the island's fighter.
  Player* IslandFighter() {
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Island"));
    engine.RunSeconds(2);
    Player* fighter = nullptr;
    for (Player* player : eng::FindObjectsOfType<Player>())
      if (player->pushForce) fighter = player;
    return fighter;
  }

};

TEST_F(ProgressionScreens, ScreenshotsInBothLanguages) {
  eng::UiSystem ui(engine);
  eng::RenderSystem render(engine,
                           // the screen the UI lays out for without an input system
                           eng::RenderDevice::Create(eng::RenderBackend::Software, 1920, 1080, "Brumlo"),
                           eng::FrameRateSettings{-1, 0});
  eng::UiOverlay overlay(ui, render);
  Coins()->SetAmount(1200);
  // The missions screen with its first objective done (marked by a tick).
  Mission* mission = MissionManager::script() ? MissionManager::script()->GetActiveMission() : nullptr;
  ASSERT_NE(mission, nullptr);
  auto* first = dynamic_cast<MissionObjectiveCount*>(mission->objectives.front());
  ASSERT_NE(first, nullptr);
  first->stat->Add(static_cast<float>(first->amountToComplete));
  const struct {
    const char* name;
    const char* code;
    const char* suffix;
  } languages[] = {{"English", "en", "en"}, {"Chinese", "zh-CN", "zh"}};
  for (const auto& language : languages) {
    Language(language.name, language.code);
    for (const char* screen : {"upgrades/OverlayUpgrades", "missions/OverlayMissions", "menu/OverlaySkinPicker",
                               "missions/OverlayMissionComplete"}) {
      eng::GameObject* shown = Show((std::string("templates/ui/") + screen + ".json").c_str());
      ASSERT_NE(shown, nullptr);
      if (std::string(screen) == "missions/OverlayMissionComplete") {  // its reward step comes with Open
        shown->GetComponent<Overlay>()->Open();
        engine.RunSeconds(1.5f);
      }
      const std::string file = std::filesystem::path(screen).filename().string() + "_" + language.suffix;
      Save(render, file);
      if (std::string(screen) == "upgrades/OverlayUpgrades") {  // the luck upgrade's help
        auto* tree = content.Load<CharacterUpgrades>("data/fighters/CharacterUpgrades.json");
        UpgradeSection* row = Row(shown, tree->getLucky);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->helpButton);
        row->helpButton->ForceClick();
        engine.RunSeconds(1);
        Save(render, "OverlayUpgradesHelp_" + std::string(language.suffix));
        for (OverlayMessage* help : eng::FindObjectsOfType<OverlayMessage>()) help->Close();  // it outlives scenes
        engine.RunSeconds(1);
      }
    }
  }
  for (const auto& line : log.lines())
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
  UpgradeSection* attackRow = Row(screen, tree->attack);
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

  Restart();
  EXPECT_EQ(Coins()->Amount(), 200);
  EXPECT_EQ(tree->attack->CurrStep(), 1);

  // The next run: the island's fighter pushes with the bought attack step.
  Player* fighter = IslandFighter();
  ASSERT_NE(fighter, nullptr);
  EXPECT_FLOAT_EQ(fighter->pushForce->stealStengthMultilplier, 1.5f) << "one attack step: half as strong again";
}

// The luck upgrade has authored steps, each priced by its own product: its row sells the next
// step until the last, then shows MAX and sells nothing; the fighter of the next run has the luck.
TEST_F(ProgressionScreens, TheLuckUpgradeSellsItsStepsForCoinsUpToItsLastAndTheNextRunIsLucky) {
  Language("English", "en");
  auto* tree = content.Load<CharacterUpgrades>("data/fighters/CharacterUpgrades.json");
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(tree->getLucky, nullptr);
  Coins()->SetAmount(12000);
  eng::GameObject* screen = Show("templates/ui/upgrades/OverlayUpgrades.json");
  ASSERT_NE(screen, nullptr);
  UpgradeSection* row = Row(screen, tree->getLucky);
  ASSERT_NE(row, nullptr) << "the luck upgrade has its row";
  EXPECT_EQ(row->title->text(), "Lucky");
  EXPECT_EQ(row->purchaseButton->_text->text(), "1000");
  row->purchaseButton->ForceClick();
  EXPECT_EQ(Coins()->Amount(), 11000) << "the coins drop once";
  EXPECT_EQ(tree->getLucky->CurrStep(), 1);
  engine.RunSeconds(1);
  EXPECT_EQ(row->levelText->text(), "2");
  EXPECT_EQ(row->purchaseButton->_text->text(), "2000") << "the next step's price";

  const struct {
    int coinsAfter;
    int step;
  } buys[] = {{9000, 2}, {5500, 3}, {500, 4}, {500, 4}};  // the last click: nothing left to buy
  for (const auto& buy : buys) {
    row->purchaseButton->ForceClick();
    EXPECT_EQ(Coins()->Amount(), buy.coinsAfter);
    EXPECT_EQ(tree->getLucky->CurrStep(), buy.step);
  }
  engine.RunSeconds(1);
  EXPECT_EQ(row->levelText->text(), "5");
  EXPECT_EQ(row->purchaseButton->_text->text(), "MAX");
  EXPECT_FALSE(row->purchaseButton->IsEnabled());
  EXPECT_FALSE(row->purchaseWithAdButton->gameObject().activeSelf()) << "no video offer at the last step";

  Restart();
  EXPECT_EQ(Coins()->Amount(), 500);
  EXPECT_EQ(tree->getLucky->CurrStep(), 4);
  Player* fighter = IslandFighter();
  ASSERT_NE(fighter, nullptr);
  EXPECT_FLOAT_EQ(fighter->pushForce->luck, 0.2f) << "the last step's chance of a hit taking no life";
}

// In a run, every objective the play completes is announced, one a frame, in completion order.
TEST_F(ProgressionScreens, ObjectivesCompletedInARunAreAnnouncedOneAFrameInOrder) {
  Language("English", "en");
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Island"));
  engine.RunSeconds(1);
  Mission* mission = MissionManager::script() ? MissionManager::script()->GetActiveMission() : nullptr;
  ASSERT_NE(mission, nullptr);
  ASSERT_EQ(mission->objectives.size(), 2u);
  auto shown = [] {
    std::vector<std::string> texts;
    for (Notification* n : eng::FindObjectsOfType<Notification>())
      if (n->_text) texts.push_back(n->_text->text());
    return texts;
  };
  const std::vector<std::string> before = shown();
  for (MissionObjective* objective : mission->objectives) objective->stat->Add(100);  // one frame's play
  std::vector<std::string> expected = before;
  for (MissionObjective* objective : mission->objectives) {
    engine.Frame();
    expected.push_back("Objective complete: " + objective->GetObjectiveText());
    EXPECT_EQ(shown(), expected);
  }
  engine.Frame();
  EXPECT_EQ(shown(), expected) << "each announced once";
}

TEST_F(ProgressionScreens, ACompletedMissionShowsItsScreenWhichGrantsTheDayRewardOnceAcrossARestart) {
  Language("English", "en");
  Coins()->SetAmount(0);
  MissionManager* manager = MissionManager::script();
  ASSERT_NE(manager, nullptr);
  Mission* mission = manager->GetActiveMission();
  ASSERT_NE(mission, nullptr);
  // The menu resolver's test, on an item of the scene loaded at the time.
  auto missionComplete = [this] {
    eng::GameObject* item = engine.CreateObject("menu resolver item");
    const bool met = item->AddComponent<ConditionMissionComplete>()->MeetsCondition();
    eng::DestroyImmediate(item);
    return met;
  };
  EXPECT_FALSE(missionComplete());
  for (MissionObjective* objective : mission->objectives) objective->stat->Add(100);  // a run's play
  ASSERT_TRUE(mission->IsCompleted());
  EXPECT_TRUE(missionComplete());

  eng::Ref<eng::GameObject> screen(Show("templates/ui/missions/OverlayMissionComplete.json"));
  ASSERT_TRUE(screen);
  eng::Ref<Overlay> overlay(screen->GetComponent<Overlay>());
  ASSERT_TRUE(overlay);
  overlay->Open();  // as the menu's resolver opens it
  engine.RunSeconds(3);
  EXPECT_EQ(Coins()->Amount(), 50) << "the first day's reward";
  EXPECT_TRUE(mission->WasRewarded());
  EXPECT_FALSE(missionComplete());
  EXPECT_TRUE(!overlay || !overlay->IsOpen()) << "the screen ends with its step";

  eng::GameObject* again = Show("templates/ui/missions/OverlayMissionComplete.json");  // shown again
  ASSERT_NE(again, nullptr);
  again->GetComponent<Overlay>()->Open();
  engine.RunSeconds(3);
  EXPECT_EQ(Coins()->Amount(), 50) << "granted once";

  Restart();
  EXPECT_EQ(Coins()->Amount(), 50);
  EXPECT_TRUE(mission->WasRewarded());
}

}  // namespace
