// The island run's boards, world progress and chest, from content, headless on the virtual clock
// with the local outside services: the highscore screen after a run lists the daily board with the
// player's row, rank and countdown; the menu shows the saved world's name and numbers; the reef's
// reward stop is a chest that the first push breaks open, its reward screen ending the world. Each
// screen is saved in English and Chinese under the build folder's screenshots/boards/.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <memory>
#include <string>

#include "BuildPaths.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentPollSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Localization.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/GlyphTextMeasurer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/ContentResources.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/fighters/enemies/AIChest.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/Resources.h"
#include "game/framework/StateController.h"
#include "game/framework/pause/PauseManager.h"
#include "game/framework/pause/PauseControls.h"
#include "game/modes/breakers/TreasureBreaker.h"
#include "game/modes/StatHighNumber.h"
#include "game/modes/RulesIsland.h"
#include "game/online/BackendManager.h"
#include "game/online/NativeLeaderboard.h"
#include "game/online/SetupUsername.h"
#include "game/progression/venue/VenueProgressData.h"
#include "game/publisher/PublisherSettings.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "game/ui/buttons/UIButton.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/ui/highscore/HighscoreList.h"
#include "game/ui/highscore/HighscoreListItem.h"
#include "game/ui/hud/WordProgressPanel.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/ui/overlays/run/OverlayGameOver.h"
#include "game/ui/overlays/run/OverlayHighscore.h"
#include "game/ui/overlays/screens/OverlayBossReward.h"
#include "game/world/segments/ChestSegment.h"
#include "game/world/segments/LevelCacher.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/LevelSegmentData.h"
#include "game/world/segments/SegmentCreator.h"
#include "game/world/segments/World.h"
#include "sdk/LocalServices.h"
#include "IslandSceneFixture.h"

namespace {

struct IslandBoardsScenario : IslandSceneFixture {
  IslandBoardsScenario() : IslandSceneFixture("boards") { English(); }
  void PlayTheReefToItsChest(const std::string& lang);

  // From the game-over screen on: Continue, past the new-best highscores a first run shows, then the
  // score screen's Highscores button; the highscore screen it opens.
  OverlayHighscore* ContinueToTheHighscores(OverlayGameOver& gameOver) {
    Click(gameOver.gameObject().name + "/Panel/Continue");
    engine.RunSeconds(0.5f);
    if (auto* best = OverlayManager::script()->GetVisibleOverlayOfType<OverlayHighscore>()) {
      best->Close();
      engine.RunSeconds(0.5f);
    }
    Click("ScoreScreen/Panel/Highscores");
    engine.RunSeconds(1.5f);
    return OverlayManager::script()->GetVisibleOverlayOfType<OverlayHighscore>();
  }
};

TEST_F(IslandBoardsScenario, AfterARunTheHighscoreScreenListsTheDailyBoardWithThePlayersRow) {
  // Twelve players on the service's daily board.
  const char* names[] = {"Quick Fox", "Sea Otter", "Brave Crab", "Lazy Seal", "Old Turtle", "Red Parrot",
                         "Tiny Shrimp", "Grey Heron", "Wild Boar", "Blue Whale", "Sand Crab", "Jelly Fish"};
  int points = 140;
  for (const char* name : names) {
    const std::string id = services.backend.AddPlayer(name);
    services.backend.SetStatistic(id, "highscore_daily", points);
    services.backend.SetStatistic(id, "highscore", points + 50);
    points -= 11;
  }
  RulesIsland* rules = LoadIsland();
  ASSERT_NE(rules, nullptr);
  engine.RunSeconds(1);
  ASSERT_TRUE(BackendManager::HasInstance() && BackendManager::script()->IsClientLoggedIn());
  ASSERT_TRUE(ClearSegment(*rules));
  // A level's time is game time: three seconds in the pause do not count.
  PauseManager* pause = PauseManager::script();
  ASSERT_NE(pause, nullptr);
  engine.RunSeconds(0.5f);
  pause->Pause(pause->GetDefaultLayer());
  engine.RunSeconds(3);
  pause->Resume(pause->GetDefaultLayer());
  ASSERT_TRUE(ClearSegment(*rules));
  auto* slowest = content.Load<StatHighNumber>("data/run/slowest_level.json");
  ASSERT_NE(slowest, nullptr);
  EXPECT_GT(slowest->GetAmount(), 0.0f);
  EXPECT_LT(slowest->GetAmount(), 3.0f) << "the pause is not part of the level's time";

  // The run ends at once: no revive is offered.
  rules->reviveAttempts = 0;
  PlayerController::script()->GetPlayer()->Die();
  engine.RunSeconds(1.5f);
  ASSERT_TRUE(rules->IsGameOver());
  auto* gameOver = WaitForOverlay<OverlayGameOver>();
  ASSERT_NE(gameOver, nullptr);
  engine.RunSeconds(0.6f);  // its buttons take taps from half a second on
  EXPECT_EQ(Shown(gameOver->gameObject().name + "/Panel/Rank").rfind("GLOBAL RANK #", 0), 0u)
      << Shown(gameOver->gameObject().name + "/Panel/Rank");
  auto* screen = ContinueToTheHighscores(*gameOver);
  ASSERT_NE(screen, nullptr);
  auto lists = screen->gameObject().GetComponentsInChildren<HighscoreList>();
  ASSERT_EQ(lists.size(), 1u);
  HighscoreList* list = lists[0];
  HighscoreListItem* mine = list->YourRow();
  ASSERT_NE(mine, nullptr) << "the player's score reached the daily board";
  const int score = static_cast<int>(rules->score ? rules->score->GetAmount() : 0);
  EXPECT_EQ(mine->textScore->text(), std::to_string(score));
  EXPECT_NE(mine->textName->text().find("(you)"), std::string::npos);
  EXPECT_EQ(list->Items().size(), 13u) << "twelve players and the player, ranked without a gap";
  const std::string base = screen->gameObject().name + "/Panel/HighscoreList/";
  EXPECT_EQ(Shown(base + "Rank").rfind("TODAY'S RANK #", 0), 0u) << Shown(base + "Rank");
  EXPECT_NE(Shown(base + "TimeLeft").find("h "), std::string::npos) << Shown(base + "TimeLeft");
  EXPECT_FALSE(Find(base + "Preloader")->activeSelf());
  Shoot("highscore_list_en");

  // In Chinese: the screen opened again redraws its rows and rank in the new language.
  Chinese();
  screen->Close();
  engine.RunSeconds(0.5f);
  Click("ScoreScreen/Panel/Highscores");
  engine.RunSeconds(1.5f);
  ASSERT_NE(OverlayManager::script()->GetVisibleOverlayOfType<OverlayHighscore>(), nullptr);
  EXPECT_EQ(Shown(base + "Rank").rfind("今日排名 #", 0), 0u) << Shown(base + "Rank");
  ASSERT_NE(list->YourRow(), nullptr);
  EXPECT_NE(list->YourRow()->textName->text().find("（你）"), std::string::npos);
  Shoot("highscore_list_zh");
}

// The list's column heads sort it by name or by score and back to the ranks, one column at a time;
// the idle hint stays away from the screen meanwhile.
TEST_F(IslandBoardsScenario, TheHighscoreListSortsByItsColumnHeads) {
  const char* names[] = {"Quick Fox", "Sea Otter", "Brave Crab", "Lazy Seal", "Old Turtle"};
  int points = 140;
  for (const char* name : names) {
    const std::string id = services.backend.AddPlayer(name);
    services.backend.SetStatistic(id, "highscore_daily", points);
    points -= 11;
  }
  RulesIsland* rules = LoadIsland();
  ASSERT_NE(rules, nullptr);
  engine.RunSeconds(1);
  ASSERT_TRUE(ClearSegment(*rules));
  rules->reviveAttempts = 0;
  PlayerController::script()->GetPlayer()->Die();
  engine.RunSeconds(1.5f);
  auto* gameOver = WaitForOverlay<OverlayGameOver>();
  ASSERT_NE(gameOver, nullptr);
  engine.RunSeconds(0.6f);  // its buttons take taps from half a second on
  auto* screen = ContinueToTheHighscores(*gameOver);
  ASSERT_NE(screen, nullptr);
  HighscoreList* list = screen->gameObject().GetComponentsInChildren<HighscoreList>().at(0);
  const std::string base = screen->gameObject().name + "/Panel/HighscoreList/";
  auto column = [&](bool names) {
    std::vector<std::string> shown;
    for (const auto& item : list->Items())
      if (auto* row = item ? item->GetComponent<HighscoreListItem>() : nullptr)
        shown.push_back((names ? row->textName : row->textScore)->text());
    return shown;
  };
  auto scores = [&] {
    std::vector<int> values;
    for (const std::string& text : column(false)) values.push_back(std::stoi(text));
    return values;
  };
  const std::vector<int> ranked = scores();
  ASSERT_EQ(ranked.size(), 6u) << "five players and the player";
  EXPECT_TRUE(std::is_sorted(ranked.rbegin(), ranked.rend())) << "the board's ranks: best first";
  EXPECT_EQ(Shown(base + "SortHeads/ScoreSort/Label"), "Score");

  Click(base + "SortHeads/ScoreSort");
  const std::vector<int> ascending = scores();
  EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end())) << "ascending";
  EXPECT_EQ(Shown(base + "SortHeads/ScoreSort/Label"), "Score \u25B2");
  Click(base + "SortHeads/ScoreSort");
  EXPECT_EQ(scores(), ranked) << "descending";
  Shoot("highscore_sorted_en");
  Click(base + "SortHeads/NameSort");
  const std::vector<std::string> byName = column(true);
  EXPECT_TRUE(std::is_sorted(byName.begin(), byName.end())) << "by name";
  EXPECT_EQ(Shown(base + "SortHeads/ScoreSort/Label"), "Score") << "one column sorts at a time";
  Click(base + "SortHeads/NameSort");
  Click(base + "SortHeads/NameSort");
  EXPECT_EQ(scores(), ranked) << "back to the ranks";
  Click(base + "SortHeads/NameSort");
  // The language switch as the settings screen makes it: the heads follow at once.
  LanguageManager::script()->SetLanguageCode(LanguageManager::Languages::Simplified_Chinese);
  engine.RunFrames(2);
  EXPECT_EQ(Shown(base + "SortHeads/NameSort/Label"), "名字 \u25B2");
  EXPECT_EQ(Shown(base + "SortHeads/ScoreSort/Label"), "分数");
  engine.RunSeconds(5);
  eng::GameObject* hint = Find("InactivityHint/Marker");
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(hint->activeSelf()) << "no idle hint below the screen";
  Shoot("highscore_sorted_zh");
}

TEST_F(IslandBoardsScenario, TheMenuShowsTheSavedWorldAndItsNumbers) {
  auto* progress = content.Load<VenueProgressData>("data/run/venue_progress.json");
  ASSERT_NE(progress, nullptr);
  // A first launch: no world left yet.
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Menu"));
  engine.RunSeconds(4);
  EXPECT_EQ(Shown("MenuWorldProgress/Panel/WorldName"), "Getting started");
  EXPECT_EQ(Shown("MenuWorldProgress/Panel/Current/Number"), "1");
  EXPECT_EQ(Shown("MenuWorldProgress/Panel/Next/Number"), "2");

  // The lagoon is behind the player: the menu names the reef and counts it as world 2.
  progress->SetSavedVenueId("reef");
  progress->SetWorldsCleared(2);
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Menu"));
  engine.RunSeconds(4);
  auto* reef = content.Load<World>("data/world/Reef.json");
  ASSERT_NE(reef, nullptr);
  const std::string reefName = reef->GetCurrentNameTranslated();
  EXPECT_FALSE(reefName.empty());
  EXPECT_EQ(Shown("MenuWorldProgress/Panel/WorldName"), reefName);
  EXPECT_EQ(Shown("MenuWorldProgress/Panel/Current/Number"), "2");
  EXPECT_EQ(Shown("MenuWorldProgress/Panel/Next/Number"), "3");
  EXPECT_TRUE(Find("MenuWorldProgress/Panel")->activeInHierarchy());
  Shoot("menu_world_progress_en");
  Chinese();
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Menu"));
  engine.RunSeconds(4);
  EXPECT_EQ(Shown("MenuWorldProgress/Panel/Current/Label"), "世界");
  EXPECT_EQ(Shown("MenuWorldProgress/Panel/WorldName"), reef->GetCurrentNameTranslated());
  Shoot("menu_world_progress_zh");
}

// The reef's last stop, in the given language (screenshots named after it).
void IslandBoardsScenario::PlayTheReefToItsChest(const std::string& lang) {
  if (lang == "zh") Chinese();
  auto* progress = content.Load<VenueProgressData>("data/run/venue_progress.json");
  progress->SetSavedVenueId("reef");
  progress->SetWorldsCleared(2);
  RulesIsland* rules = LoadIsland();
  ASSERT_NE(rules, nullptr);
  ASSERT_EQ(rules->GetWorld()->id, "reef");
  SegmentCreator* creator = rules->segmentCreator.Get();
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(ClearSegment(*rules)) << "segment " << i;
  auto* chestSegment = dynamic_cast<ChestSegment*>(creator->GetCurrentSegment());
  ASSERT_NE(chestSegment, nullptr) << creator->GetCurrentSegment()->data->name;
  // The treasure interlude holds the fight while it plays, then lets go and removes itself.
  const eng::Ref<TreasureBreaker> treasure(chestSegment->gameObject().GetComponentInChildren<TreasureBreaker>());
  ASSERT_TRUE(treasure);
  auto* gameLayer = content.Load<PauseLayer>("data/run/layer_game.json");
  engine.Frame();
  EXPECT_TRUE(PauseManager::script()->IsPaused(gameLayer));
  engine.RunSeconds(1.7f);
  EXPECT_FALSE(treasure) << "the interlude is over";
  EXPECT_FALSE(PauseManager::script()->IsPaused(gameLayer));
  AIChest* chest = chestSegment->chest.Get();
  ASSERT_NE(chest, nullptr);
  EXPECT_FALSE(chest->HasDied());
  eng::GameObject* panelObject = Find("WorldProgressPanel");
  auto* panel = panelObject ? panelObject->GetComponent<WordProgressPanel>() : nullptr;
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->Markers().size(), 11u);
  EXPECT_TRUE(panel->Markers().back()->WasPassed()) << "the boss marker is behind the player";
  Shoot("chest_segment_" + lang);

  int killed = 0, cleared = 0;
  rules->EnemyKilled.Add([&] { ++killed; });
  rules->BossCleared.Add([&] { ++cleared; });
  // Two pushes reach the chest within the 0.4 s: one kill, one reward screen.
  eng::GameObject* pusher = &PlayerController::script()->GetPlayer()->gameObject();
  chestSegment->chestPushForceReceiver->ApplyForce(0, {8, 0}, 900, 1, pusher);
  engine.RunSeconds(0.1f);
  chestSegment->chestPushForceReceiver->ApplyForce(0, {8, 0}, 900, 1, pusher);
  EXPECT_TRUE(chest->HasDied());
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(chestSegment->WasCompleted()) << "the chest's death does not end the segment";
  EXPECT_EQ(OverlayManager::script()->GetVisibleOverlayOfType<OverlayBossReward>(), nullptr);
  engine.RunSeconds(0.4f);
  auto* reward = OverlayManager::script()->GetVisibleOverlayOfType<OverlayBossReward>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(OverlayManager::script()->GetNumberOfVisibleOverlays(), 1);
  engine.RunSeconds(1.0f);
  Shoot("chest_reward_" + lang);
  EXPECT_FALSE(chestSegment->WasCompleted());
  EXPECT_EQ(cleared, 0);

  const eng::Ref<LevelSegment> chestRef(chestSegment);
  reward->Close();
  engine.RunFrames(3);
  EXPECT_EQ(cleared, 1) << "the closed reward screen ends the world";
  EXPECT_EQ(progress->WorldsCleared(), 3);
  EXPECT_NE(creator->GetCurrentSegment(), chestRef.Get());
  engine.RunSeconds(1.2f);
  Shoot("chest_next_world_" + lang);
}

TEST_F(IslandBoardsScenario, TheReefEndsInAChestThatTheFirstPushOpensAndItsRewardEndsTheWorld) {
  PlayTheReefToItsChest("en");
}

TEST_F(IslandBoardsScenario, TheChestInChinese) {
  PlayTheReefToItsChest("zh");
}

// A first start names the new account with two random words of the name-giver's lists, once, and
// the name-giver goes; a later sign-in of a named account keeps its name and sends no new one.
TEST_F(IslandBoardsScenario, ANewAccountGetsATwoWordNameOnce) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Start"));
  engine.Frame();
  const eng::Ref<SetupUsername> namer(eng::FindObjectOfType<SetupUsername>());
  ASSERT_TRUE(namer) << "the start-up holds the name-giver";
  const std::vector<std::string> first = namer->_first, last = namer->_last;
  ASSERT_NE(LoadIsland(), nullptr);  // the game's sign-in
  EXPECT_TRUE(namer) << "it outlives the start-up scene";
  engine.RunSeconds(1);
  BackendManager* backend = BackendManager::script();
  ASSERT_NE(backend, nullptr);
  const std::string player = backend->GetBackendId();
  ASSERT_EQ(services.backend.PlayerOfDevice(backend->GetUniqueId()), player);
  const std::string name = services.backend.DisplayNameOf(player);
  const size_t space = name.find(' ');
  ASSERT_NE(space, std::string::npos) << name;
  EXPECT_NE(std::find(first.begin(), first.end(), name.substr(0, space)), first.end()) << name;
  EXPECT_NE(std::find(last.begin(), last.end(), name.substr(space + 1)), last.end()) << name;
  EXPECT_EQ(services.backend.CallCount("UpdateUserTitleDisplayName"), 1);
  EXPECT_FALSE(namer) << "named: the name-giver is gone";

  // A new start-up's name-giver meets the named account at the next sign-in and leaves it be.
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Start"));
  engine.Frame();
  const eng::Ref<SetupUsername> again(eng::FindObjectOfType<SetupUsername>());
  ASSERT_TRUE(again);
  ASSERT_NE(LoadIsland(), nullptr);
  BackendManager::script()->LoginAndroid();
  engine.RunSeconds(1);
  EXPECT_FALSE(again);
  EXPECT_EQ(services.backend.CallCount("UpdateUserTitleDisplayName"), 1) << "no second name";
  EXPECT_EQ(services.backend.DisplayNameOf(player), name);
}

// The end of a run reads the boards (rank, best, better-than) without a list that would reload
// them: the game-over screen when it opens, and the score screen when it first shows, reload each
// board whose last reload is more than two minutes old, and leave fresher ones be.
TEST_F(IslandBoardsScenario, TheEndOfRunScreensReloadBoardsOlderThanTwoMinutes) {
  auto* allTime = content.Load<Tarnwick::HighscoreV2::NativeLeaderboard>("data/highscores/native_alltime.json");
  auto* daily = content.Load<Tarnwick::HighscoreV2::NativeLeaderboard>("data/highscores/native_daily.json");
  ASSERT_TRUE(allTime && allTime->Native() && daily && daily->Native());
  enum class Shows { GameOver, ScoreScreen };
  struct Step {
    const char* what;
    float waitSeconds;
    Shows shows;
    bool reloaded;
  };
  const Step steps[] = {
      {"a game over within two minutes of start-up", 30, Shows::GameOver, false},
      {"the score screen after two minutes", 100, Shows::ScoreScreen, true},
      {"a game over right after", 5, Shows::GameOver, false},
      {"a game over two minutes later", 121, Shows::GameOver, true},
  };
  ASSERT_NE(LoadIsland(), nullptr);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    engine.RunSeconds(step.waitSeconds);
    const float before[] = {allTime->Native()->TimeSinceLastRefresh(), daily->Native()->TimeSinceLastRefresh()};
    if (step.shows == Shows::ScoreScreen) {
      StateController::script()->ChangeState(StateController::UIState::SCORE, true, true);
      engine.RunFrames(2);
      ASSERT_TRUE(ActiveAt("ScoreScreen", "Panel"));
    } else {
      eng::GameObject* templ = content.LoadTemplate("templates/ui/run/OverlayGameOver.json");
      ASSERT_NE(templ, nullptr);
      auto* screen = OverlayManager::script()->AddOverlay(eng::Instantiate(*templ)->GetComponent<Overlay>());
      ASSERT_NE(screen, nullptr);
      engine.RunFrames(2);
      screen->Close();
    }
    for (int i = 0; i < 2; ++i) {
      const float since = (i == 0 ? allTime : daily)->Native()->TimeSinceLastRefresh();
      if (step.reloaded)
        EXPECT_LT(since, 1.0f) << "board " << i;
      else
        EXPECT_GE(since, before[i]) << "board " << i;
    }
  }
}

}  // namespace
