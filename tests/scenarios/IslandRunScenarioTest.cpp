// The island run from content, headless on the virtual clock, with the local outside services and
// the scripted publisher SDK answering the rewarded videos: segments are cleared by shoving their
// enemies out of the ring (score and combo rise on the HUD), the player falls four times (three
// revive offers, by video, coins and video, then game over), the game-over and score screens show
// the score, both boards and the score statistic keep it, the stage analytics reach the local
// event-statistics sink, and the score screen's menu button leads to the main menu, whose world
// progress shows the steps cleared, also after the game starts again on the same data folder. A
// second run clears a whole world.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/ContentDatabase.h"
#include "engine/audio/AudioSystem.h"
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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/ContentResources.h"
#include "game/economy/Currency.h"
#include "game/fighters/controls/Controls.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/Resources.h"
#include "game/sound/RandomSound.h"
#include "game/framework/StateController.h"
#include "game/framework/pause/PauseManager.h"
#include "game/modes/KillComboMeter.h"
#include "game/modes/RulesIsland.h"
#include "game/modes/ScoreItem.h"
#include "game/modes/score/Ranking.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/modes/Stat.h"
#include "game/online/NativeLeaderboard.h"
#include "game/progression/venue/VenueProgressData.h"
#include "game/publisher/PublisherSettings.h"
#include "game/publisher/VindleAdManager.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "game/framework/utils/TextCulture.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/ui/overlays/resolver/ConditionDeathScreen.h"
#include "game/ui/overlays/run/OverlayDeathScreen.h"
#include "game/ui/overlays/run/OverlayGameOver.h"
#include "game/ui/overlays/run/OverlayHighscore.h"
#include "game/ui/overlays/screens/OverlayBossReward.h"
#include "game/ui/overlays/screens/OverlayLevelUpReward.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/xp/XPSystem.h"
#include "game/ui/hud/XPBar.h"
#include "game/ui/notifications/Notification.h"
#include "game/world/effects/LevelHitFeedbackWithText.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/menu/WordProgressPanelMainMenu.h"
#include "game/ui/overlays/run/OverlayRetryBoss.h"
#include "game/ui/overlays/run/OverlayRevive.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/world/segments/ChestSegment.h"
#include "game/world/segments/LevelCollection.h"
#include "game/world/segments/SegmentStartPosition.h"
#include "game/world/segments/LevelCacher.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/LevelSegmentData.h"
#include "game/world/segments/SegmentCreator.h"
#include "game/world/segments/World.h"
#include "sdk/LocalServices.h"
#include "sdk/SocialSdk.h"
#include "IslandSceneFixture.h"
#include "engine/anim/Animation.h"
#include "game/economy/CountedObject.h"
#include "game/economy/boosters/Booster.h"

namespace {

// A colour as content writes it ("#rrggbb").
std::string Hex(eng::Color c) {
  char out[8];
  std::snprintf(out, sizeof out, "#%02x%02x%02x", eng::Color::Byte(c.r), eng::Color::Byte(c.g), eng::Color::Byte(c.b));
  return out;
}

using S = StateController::UIState;

struct IslandRunScenario : IslandSceneFixture {
  IslandRunScenario() : IslandSceneFixture("run") {}

  static bool InMainMenu() {
    eng::Scene* scene = eng::SceneManager::activeScene();
    return scene && scene->name() == "Menu" && StateController::script() &&
           StateController::script()->IsState({S::MAIN_MENU});
  }
  // Frames until the main menu shows (its logo first, when it has not played in this run) and has
  // faded in; the screens a first session meets there are closed. False when it never came.
  static bool WaitForTheMainMenu(eng::Engine& engine) {
    for (int i = 0; i < 8 * 60 && !InMainMenu(); ++i) engine.Frame();
    if (!InMainMenu()) return false;
    engine.RunSeconds(0.6f);
    for (int i = 0; i < 4 && OverlayManager::script()->GetNumberOfVisibleOverlays() > 0; ++i) {
      OverlayManager::script()->GetVisibleOverlayOfType<Overlay>()->Close();
      engine.RunSeconds(0.6f);
    }
    return OverlayManager::script()->GetNumberOfVisibleOverlays() == 0;
  }
  // The main menu's row of world steps shows `cleared` steps of its world done: the markers up to
  // that step passed, the rest not, and the ring on the step after them.
  static void ExpectTheMenuShowsClearedSteps(int cleared) {
    eng::GameObject* steps = test::FindPath("MenuWorldProgress/Panel/Steps");
    ASSERT_NE(steps, nullptr);
    EXPECT_TRUE(steps->activeInHierarchy());
    auto* row = steps->GetComponent<WordProgressPanelMainMenu>();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Markers().size(), 11u);
    EXPECT_EQ(row->ClearedStepsInSavedWorld(), cleared);
    for (int i = 0; i <= 10; ++i)
      EXPECT_EQ(row->Markers()[static_cast<size_t>(i)]->WasPassed(), i <= cleared) << "marker " << i;
    ASSERT_NE(row->_nextMarker.Get(), nullptr);
    EXPECT_TRUE(row->_nextMarker->gameObject().activeInHierarchy());
    EXPECT_EQ(row->_nextMarker->transform().localPosition(),
              row->Markers()[static_cast<size_t>(cleared + 1)]->transform().localPosition());
    EXPECT_EQ(row->Markers()[static_cast<size_t>(cleared)]->image->color(), row->Markers()[0]->passedColor);
    EXPECT_EQ(Shown("MenuWorldProgress/Panel/Current/Number"), "1");
    EXPECT_EQ(Shown("MenuWorldProgress/Panel/Next/Number"), "2");
  }
};

// The program started again on the same data folder while the test's own waits below it: an engine,
// content and texts of its own, the records read from the disk again (the fixture's records are
// closed and opened again first). The first program's content comes back when it ends.
struct SecondStart {
  SecondStart(eng::ContentDatabase& firstContent, ContentResources& firstResources)
      : firstContent(firstContent), firstResources(firstResources) {
    VindleSDKAdapter::DestroyInstance();  // went with the closed program
    eng::ContentDatabase::Install(&content);
    Resources::SetSource(&resources);
    input.SetScreen(1280, 720, 96);
    localization.LoadTables(eng::Localization::DefaultTextsDir());
    localization.SetLanguageAndCode("English", "en", false);
  }
  ~SecondStart() {
    eng::SceneManager::LoadSceneNow("Empty");
    VindleSDKAdapter::DestroyInstance();
    LevelCacher::ClearCache();
    Resources::SetSource(&firstResources);
    eng::ContentDatabase::Install(&firstContent);
  }
  eng::ContentDatabase& firstContent;
  ContentResources& firstResources;
  eng::Engine engine;
  eng::ContentDatabase content;
  eng::ContentPollSystem poll{engine, content};
  ContentResources resources{content};
  eng::InputSystem input{engine};
  eng::UiSystem ui{engine};
  eng::Localization localization;
};

TEST_F(IslandRunScenario, ARunFromThePlayerFirstStepToTheMenu) {
  StartSocialNetwork();
  RulesIsland* rules = LoadIsland();
  ASSERT_NE(rules, nullptr);
  ASSERT_NE(StateController::script(), nullptr);
  EXPECT_TRUE(StateController::script()->IsState({S::IN_GAME}));
  Player* player = ThePlayer();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->scoreItem.Get(), nullptr);
  SpecialMeter* meter = SpecialMeter::script();
  ASSERT_NE(meter, nullptr);
  EXPECT_EQ(rules->GetWorld()->id, "lagoon");
  // The run opens with the world's title: its number and its name in the player's language.
  EXPECT_TRUE(ActiveAt("Interludes", "WorldTitle"));
  EXPECT_EQ(TextAt("Interludes", "WorldTitle/Band/Count"), "1");
  EXPECT_EQ(TextAt("Interludes", "WorldTitle/Band/Name"), rules->GetWorld()->GetCurrentNameTranslated());

  // Segments cleared: the score and the combo meter rise, and the HUD follows.
  bool meterWasOn = false;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(ClearSegment(*rules)) << "segment " << i;
    meterWasOn = meterWasOn || meter->IsMultiplierActive();
  }
  EXPECT_EQ(rules->clearedLevels, 4);
  const float scoreBeforeDeath = player->scoreItem->score;
  EXPECT_GE(scoreBeforeDeath, 4.0f);
  EXPECT_TRUE(meterWasOn) << "quick kills turn the combo meter on";
  EXPECT_GT(scoreBeforeDeath, static_cast<float>(rules->killCombo)) << "kills scored";
  EXPECT_EQ(TextAt("HUD", "Score"), std::to_string(static_cast<int>(scoreBeforeDeath)));
  EXPECT_NEAR(rules->GetWorldProgress(), 0.4f, 1e-4f);
  Shoot("island_run");

  // First death: the revive offer with its countdown; a watched video brings the player back.
  engine.RunSeconds(2.5f);  // a rewarded video is loaded by now
  PlayerFalls();
  auto* revive = OverlayManager::script()->GetVisibleOverlayOfType<OverlayRevive>();
  ASSERT_NE(revive, nullptr);
  EXPECT_TRUE(revive->IsCountingDown());
  EXPECT_TRUE(StateController::script()->IsState({S::REVIVE}));
  EXPECT_TRUE(PauseManager::script()->IsAllPaused());
  EXPECT_EQ(TextAt(revive->gameObject().name.c_str(), "Panel/Attempts"), "3");
  engine.RunSeconds(0.5f);
  eng::Transform* heart = revive->transform().Find("Panel/Countdown/Heart");
  ASSERT_NE(heart, nullptr);
  const float fill = heart->gameObject().GetComponent<eng::Image>()->fillAmount();
  EXPECT_LT(fill, 0.95f) << "the heart drains while the game is paused";
  EXPECT_GT(fill, 0.5f);
  Shoot("island_revive_offer");
  ASSERT_TRUE(VindleAdManager::Instance()->IsReadyVideo());
  UIButton* watch = ButtonAt(*revive, "Panel/WatchVideo");
  ASSERT_NE(watch, nullptr);
  watch->OnPointerClick();
  engine.RunFrames(10);
  EXPECT_FALSE(revive->IsOpen());
  EXPECT_FALSE(StateController::script()->IsState({S::REVIVE}));
  EXPECT_FALSE(PauseManager::script()->IsAllPaused());
  engine.RunSeconds(2.2f);
  EXPECT_FALSE(player->HasDied()) << "revived at the segment's start";
  EXPECT_FALSE(rules->IsGameOver());

  // Second death: two attempts left, paid with coins.
  auto* coins = content.Load<Currency>("data/economy/coins.json");
  ASSERT_NE(coins, nullptr);
  coins->SetAmount(500);
  ASSERT_TRUE(ClearSegment(*rules));
  PlayerFalls();
  revive = OverlayManager::script()->GetVisibleOverlayOfType<OverlayRevive>();
  ASSERT_NE(revive, nullptr);
  EXPECT_EQ(TextAt(revive->gameObject().name.c_str(), "Panel/Attempts"), "2");
  UIButton* buy = ButtonAt(*revive, "Panel/BuyRevive");
  ASSERT_NE(buy, nullptr);
  EXPECT_TRUE(buy->gameObject().activeSelf());
  buy->OnPointerClick();
  EXPECT_EQ(coins->Amount(), 300) << "the revive's price is spent once";
  engine.RunSeconds(2.2f);
  EXPECT_FALSE(player->HasDied());

  // Third death: one attempt left, a video again.
  engine.RunSeconds(2.5f);
  PlayerFalls();
  revive = OverlayManager::script()->GetVisibleOverlayOfType<OverlayRevive>();
  ASSERT_NE(revive, nullptr);
  EXPECT_EQ(TextAt(revive->gameObject().name.c_str(), "Panel/Attempts"), "1");
  ASSERT_TRUE(VindleAdManager::Instance()->IsReadyVideo());
  ButtonAt(*revive, "Panel/WatchVideo")->OnPointerClick();
  engine.RunSeconds(2.4f);
  EXPECT_FALSE(player->HasDied());
  ASSERT_TRUE(ClearSegment(*rules));
  const float finalScore = player->scoreItem->score;
  const int cleared = rules->clearedLevels;
  EXPECT_EQ(cleared, 6);

  // Fourth death: no offer is left, the run is over.
  PlayerFalls();
  EXPECT_EQ(OverlayManager::script()->GetVisibleOverlayOfType<OverlayRevive>(), nullptr);
  EXPECT_TRUE(rules->IsGameOver());
  EXPECT_TRUE(rules->failFlg);
  // The death screen comes first, then gives way to the game over.
  engine.Frame();
  EXPECT_NE(OverlayManager::script()->GetVisibleOverlayOfType<OverlayDeathScreen>(), nullptr);
  EXPECT_EQ(OverlayManager::script()->GetVisibleOverlayOfType<OverlayGameOver>(), nullptr);
  auto* gameOver = WaitForOverlay<OverlayGameOver>();
  ASSERT_NE(gameOver, nullptr);
  engine.RunSeconds(0.5f);
  const std::string scoreText = std::to_string(static_cast<int>(finalScore));
  EXPECT_EQ(TextAt(gameOver->gameObject().name.c_str(), "Panel/Score"), scoreText);
  Shoot("island_game_over");

  // Both boards and the score statistic hold the score.
  auto* allTime = content.Load<Tarnwick::HighscoreV2::NativeLeaderboard>("data/highscores/native_alltime.json");
  auto* daily = content.Load<Tarnwick::HighscoreV2::NativeLeaderboard>("data/highscores/native_daily.json");
  ASSERT_TRUE(allTime && allTime->Native() && daily && daily->Native());
  EXPECT_EQ(allTime->Native()->GetUserScore(), static_cast<float>(static_cast<int>(finalScore)));
  EXPECT_EQ(daily->Native()->GetUserScore(), static_cast<float>(static_cast<int>(finalScore)));
  EXPECT_EQ(content.Load<Stat>("data/run/score.json")->GetAmount(), static_cast<float>(static_cast<int>(finalScore)));
  EXPECT_EQ(content.Load<Stat>("data/run/deaths.json")->GetAmount(), 4.0f);

  // The stage analytics reached the local event-statistics sink.
  engine.RunFrames(5);
  EXPECT_EQ(EventCount("stage1_1_enter"), 1);
  EXPECT_EQ(EventCount("stage1_1_complete"), 1);
  EXPECT_EQ(EventCount("stage1_7_fail"), 1);
  EXPECT_GE(EventCount("stage1_5_revive") + EventCount("stage1_6_revive"), 1);
  // The run's tracker told the social network: the game over in this mode, the segment the player
  // fell in, and each completed segment.
  const auto gameOvers = services.social.AppEvents("GameOver");
  ASSERT_EQ(gameOvers.size(), 1u);
  EXPECT_EQ(gameOvers[0]["params"].value("GameMode", ""), "Island");
  const auto died = services.social.AppEvents("SegmentDied");
  ASSERT_EQ(died.size(), 1u);
  EXPECT_FALSE(died[0]["params"].value("SegmentName", "").empty());
  EXPECT_EQ(static_cast<int>(services.social.AppEvents("SegmentCompleted").size()), rules->clearedLevels);

  // Continue: the highscore screen with the new best, then the score screen, then the menu.
  ButtonAt(*gameOver, "Panel/Continue")->OnPointerClick();
  engine.RunSeconds(0.5f);
  auto* highscores = OverlayManager::script()->GetVisibleOverlayOfType<OverlayHighscore>();
  ASSERT_NE(highscores, nullptr) << "the end-of-run screens go on with the highscores";
  EXPECT_EQ(TextAt(highscores->gameObject().name.c_str(), "Panel/Best"), scoreText);
  EXPECT_FALSE(StateController::script()->IsState({S::SCORE}));
  highscores->Close();
  engine.RunSeconds(0.5f);
  EXPECT_EQ(OverlayManager::script()->GetVisibleOverlayOfType<OverlayHighscore>(), nullptr);
  EXPECT_TRUE(StateController::script()->IsState({S::SCORE}));
  EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_views_overlaygameover"), 1);
  EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_views_overlayhighscore"), 1);
  eng::GameObject* scoreScreen = eng::GameObject::Find("ScoreScreen");
  ASSERT_NE(scoreScreen, nullptr);
  EXPECT_TRUE(scoreScreen->activeInHierarchy());
  engine.RunSeconds(3.6f);  // the score counts up (at most 3 s, after 0.5 s)
  EXPECT_EQ(TextAt("ScoreScreen", "Panel/Score"), scoreText);
  EXPECT_EQ(TextAt("ScoreScreen", "Panel/BetterThan").find("Better than "), 0u);
  EXPECT_EQ(TextAt("ScoreScreen", "Panel/Best"), scoreText);
  // A first run is a new best: the hint to chase it is gone; the death banner wears the skin's colour;
  // the rank ladder holds every title and is climbing to the score's.
  EXPECT_TRUE(rules->isNewHighscore);
  EXPECT_FALSE(ActiveAt("ScoreScreen", "Panel/ChaseBest"));
  EXPECT_EQ(Hex(Find("ScoreScreen/Panel/Score")->GetComponent<eng::Text>()->color()), "#d68910")
      << "a new best shows the score in the highscore colour";
  auto* skins = content.Load<SkinCollection>("data/fighters/Skins.json");
  auto* skin = skins ? dynamic_cast<BrumloSkin*>(skins->ActiveSkin()) : nullptr;
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(Find("ScoreScreen/Panel/Header")->GetComponent<eng::Image>()->color(), skin->color);
  auto* ranking = Find("ScoreScreen/Rank/Carousel/Ladder")->GetComponent<Ranking>();
  ASSERT_NE(ranking, nullptr);
  EXPECT_EQ(ranking->NumberOfItems(), 13);
  EXPECT_NEAR(ranking->Ratio(), std::min(1.0f / 12 * std::floor(finalScore * 0.0125f * 12), 1.0f), 0.02f)
      << "the ladder has reached the score's whole titles";
  Shoot("island_score");
  eng::Transform* menuButton = scoreScreen->transform().Find("Panel/Menu");
  ASSERT_NE(menuButton, nullptr);
  menuButton->gameObject().GetComponent<UIButton>()->OnPointerClick();
  // The island's wheel covers the screen, the menu loads behind it, plays its logo (the first in
  // this run) and shows the main menu.
  ASSERT_TRUE(WaitForTheMainMenu(engine)) << "the run ends at the main menu";

  // The world progress shows the steps cleared in the saved world: still the first, not left yet.
  auto* progress = content.Load<VenueProgressData>("data/run/venue_progress.json");
  EXPECT_EQ(progress->SegmentsInLastRun(), cleared);
  EXPECT_EQ(progress->TriesInCurrentWorld(), 2);
  EXPECT_EQ(Shown("MenuWorldProgress/Panel/WorldName"), "Getting started");
  ExpectTheMenuShowsClearedSteps(cleared);
  Shoot("menu_cleared_steps-en", 2);
  Chinese();
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Menu"));
  ASSERT_TRUE(WaitForTheMainMenu(engine));
  EXPECT_EQ(Shown("MenuWorldProgress/Panel/WorldName"), localization.GetTranslation("General/GettingStarted"));
  EXPECT_EQ(Shown("MenuWorldProgress/Panel/Current/Label"), "世界");
  Shoot("menu_cleared_steps-zh-CN", 2);
  English();

  // The game closes and starts again on the same data folder: its menu shows the same steps.
  eng::SceneManager::LoadSceneNow("Empty");
  CloseRecords();
  OpenRecords();
  {
    SecondStart again(content, resources);
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Menu"));
    ASSERT_TRUE(WaitForTheMainMenu(again.engine));
    auto* stored = again.content.Load<VenueProgressData>("data/run/venue_progress.json");
    ASSERT_NE(stored, progress) << "read afresh";
    EXPECT_EQ(stored->Progress(), 0.0f) << "the run's progress is not kept";
    EXPECT_EQ(stored->SegmentsInLastRun(), cleared);
    EXPECT_EQ(stored->WorldsCleared(), 1);
    ExpectTheMenuShowsClearedSteps(cleared);
  }
  EXPECT_EQ(allTime->Native()->GetUserScore(), static_cast<float>(static_cast<int>(finalScore)));
}

TEST_F(IslandRunScenario, AClearedWorldGivesWayToTheNextWithoutAPause) {
  StartSocialNetwork();
  RulesIsland* rules = LoadIsland();
  ASSERT_NE(rules, nullptr);
  SegmentCreator* creator = Creator(*rules);
  int bossReached = 0, bossCleared = 0;
  std::string clearedWorld;
  rules->BossReached.Add([&] { ++bossReached; });
  rules->BossCleared.Add([&] {
    ++bossCleared;
    clearedWorld = rules->GetWorld()->id;
  });
  auto* progress = content.Load<VenueProgressData>("data/run/venue_progress.json");
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(ClearSegment(*rules)) << "level " << i;
  EXPECT_EQ(bossReached, 1) << "the boss level has come";
  EXPECT_TRUE(ActiveAt("Interludes", "BossIncoming")) << "the boss is announced";
  EXPECT_EQ(creator->GetCurrentSegment()->data->name.rfind("Segment_RingBoss", 0), 0u)
      << "one of the lagoon's bosses: " << creator->GetCurrentSegment()->data->name;
  EXPECT_NEAR(rules->GetWorldProgress(), 1.0f, 1e-4f);

  // Falling on the boss level offers the boss retry first; a watched video brings the player back.
  engine.Frame();
  PlayerFalls();
  auto* retry = OverlayManager::script()->GetVisibleOverlayOfType<OverlayRetryBoss>();
  ASSERT_NE(retry, nullptr);
  EXPECT_EQ(OverlayManager::script()->GetVisibleOverlayOfType<OverlayRevive>(), nullptr);
  retry->AdWatched();
  EXPECT_FALSE(retry->IsOpen());
  engine.RunSeconds(2.2f);
  EXPECT_FALSE(ThePlayer()->HasDied());
  EXPECT_FALSE(rules->IsGameOver());

  ASSERT_TRUE(ClearSegment(*rules)) << "the boss falls";
  EXPECT_EQ(bossCleared, 0);
  EXPECT_EQ(creator->GetCurrentSegment()->data->name, "Segment_RingChest");
  // The reward segment is the boss's chest: the first push opens it, its reward screen grants the
  // boss reward, and the screen's close ends the world; the next one starts at once.
  auto* reward = dynamic_cast<ChestSegment*>(creator->GetCurrentSegment());
  ASSERT_NE(reward, nullptr);
  const eng::Ref<LevelSegment> rewardRef(reward);
  int framesToNext = -1;
  reward->Completed.Add([&] { framesToNext = 0; });
  auto* coins = content.Load<Currency>("data/economy/coins.json");
  const int before = coins->Amount();
  engine.Frame();
  reward->chestPushForceReceiver->ApplyForce(0, {8, 0}, 900, 1, &ThePlayer()->gameObject());
  engine.RunSeconds(0.5f);
  auto* chest = OverlayManager::script()->GetVisibleOverlayOfType<OverlayBossReward>();
  ASSERT_NE(chest, nullptr) << "the boss's chest shows the boss reward";
  eng::Ref<Overlay> alive(chest);
  for (int i = 0; i < 900 && alive; ++i) engine.Frame();
  EXPECT_FALSE(alive) << "the chest closes after its claim";
  EXPECT_EQ(coins->Amount(), before + 70);
  EXPECT_EQ(bossCleared, 1);
  EXPECT_EQ(clearedWorld, "lagoon") << "BossCleared still names the finished world";
  EXPECT_EQ(rules->GetWorld()->id, "reef");
  EXPECT_EQ(rules->GetOldWorld()->id, "lagoon");
  EXPECT_EQ(rules->clearedLevelsInWorld, 0);
  EXPECT_EQ(progress->WorldsCleared(), 2);
  EXPECT_EQ(progress->SavedVenueId(), "reef");
  EXPECT_EQ(progress->TriesInCurrentWorld(), 0);
  EXPECT_FLOAT_EQ(rules->GetWorldProgress(), 0.0f);
  EXPECT_EQ(content.Load<World>("data/world/Lagoon.json")->TimesCleared(), 1);
  EXPECT_FALSE(PauseManager::script()->IsPaused(PauseManager::script()->GetDefaultLayer()))
      << "a world switch goes on without the pause between segments";
  EXPECT_EQ(framesToNext, 0);
  EXPECT_TRUE(rewardRef.Get() == nullptr || rewardRef.Get() != creator->GetCurrentSegment());
  // The next world's name is drawn fresh and shown in the player's language; the interlude names
  // the world being entered.
  EXPECT_FALSE(rules->GetWorld()->GetCurrentNameTranslated().empty());
  EXPECT_TRUE(ActiveAt("Interludes", "NewWorld"));
  engine.Frame();
  EXPECT_EQ(TextAt("Interludes", "NewWorld/Band/New/Name"), TextCulture::ToUpper(rules->GetWorld()->GetCurrentNameTranslated()));
  EXPECT_EQ(TextAt("Interludes", "NewWorld/Band/Old/Name"), TextCulture::ToUpper(rules->GetOldWorld()->GetCurrentNameTranslated()));
  EXPECT_EQ(TextAt("Interludes", "NewWorld/Band/Old/Count"), "1");
  EXPECT_EQ(TextAt("Interludes", "NewWorld/Band/New/Count"), "2");
  ASSERT_TRUE(ClearSegment(*rules)) << "the new world plays on";
  EXPECT_EQ(rules->clearedLevelsInWorld, 1);

  // The run ends: the boss was rewarded by its chest, so the end of the run shows no second boss
  // reward and the coins stay as the chest left them.
  rules->reviveAttempts = 0;
  rules->upgradeResurrect = nullptr;
  const int afterChest = coins->Amount();
  PlayerFalls();
  ASSERT_TRUE(rules->IsGameOver());
  for (int i = 0; i < 120; ++i) {
    engine.Frame();
    EXPECT_EQ(OverlayManager::script()->GetVisibleOverlayOfType<OverlayBossReward>(), nullptr) << "one reward per boss";
  }
  EXPECT_NE(WaitForOverlay<OverlayGameOver>(), nullptr);
  EXPECT_EQ(coins->Amount(), afterChest);
  // The social network heard of the world reached, with the tries it took.
  const auto achieved = services.social.AppEvents(sdk::SocialSdk::EVENT_LEVEL_ACHIEVED);
  ASSERT_EQ(achieved.size(), 1u);
  EXPECT_EQ(achieved[0]["params"].value(sdk::SocialSdk::PARAM_LEVEL, -1), 1);
  EXPECT_TRUE(achieved[0]["params"].contains("Attempts"));
}

TEST_F(IslandRunScenario, EachBossIsIntroducedInItsOwnMixWhileTheFightWaits) {
  eng::AudioSystem audio{engine, eng::AudioOutputMode::Headless};
  const std::set<std::string> firstTimeTerms = {"BossIntro/FirstTime1", "BossIntro/FirstTime2", "BossIntro/FirstTime3"};
  for (const char* code : {"en", "zh-CN"}) {
    SCOPED_TRACE(code);
    localization.SetLanguageAndCode("", code, false);
    RulesIsland* rules = LoadIsland();
    ASSERT_NE(rules, nullptr);
    PauseManager* pause = PauseManager::script();
    for (int i = 0; i < 10; ++i) {
      ASSERT_TRUE(ClearSegment(*rules)) << "level " << i;
      if (i < 9) EXPECT_EQ(BossIntroShown(), nullptr) << "only a boss is introduced";
    }
    // The boss level has come: its introduction holds the fight under its own mix.
    eng::GameObject* intro = BossIntroShown();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(pause->IsPaused(pause->GetDefaultLayer()));
    engine.RunSeconds(0.9f);
    EXPECT_EQ(audio.LockMixer()->currentSnapshot(), "BossIntro");
    EXPECT_TRUE(pause->IsPaused(pause->GetDefaultLayer()));
    eng::Transform* line = intro->transform().Find("Stage/Strip/Bubble/Line");
    ASSERT_NE(line, nullptr);
    const std::string said = line->gameObject().GetComponent<eng::Text>()->text();
    bool known = false;
    for (const std::string& term : firstTimeTerms) known = known || said == localization.GetTranslation(term);
    EXPECT_TRUE(known) << "a first meeting with a boss: " << said;
    Shoot(std::string("boss_intro_") + (code[0] == 'e' ? "en" : "zh"));
    // Its end gives the fight back and the level's mix.
    const eng::Ref<eng::GameObject> introRef(intro);
    engine.RunSeconds(2.0f);
    EXPECT_FALSE(introRef) << "the introduction removes itself";
    EXPECT_EQ(BossIntroShown(), nullptr);
    EXPECT_FALSE(pause->IsPaused(pause->GetDefaultLayer()));
    EXPECT_EQ(audio.LockMixer()->currentSnapshot(), "LevelStart");
    EXPECT_EQ(Creator(*rules)->GetCurrentSegment()->data->name.rfind("Segment_RingBoss", 0), 0u);
  }
  eng::SceneManager::LoadSceneNow("Empty");  // the scene's sounds go before the audio system
}

TEST_F(IslandRunScenario, TheLastEnemyAndThePlayerFallingInOneStepGiveNoFreeLife) {
  RulesIsland* rules = LoadIsland();
  ASSERT_NE(rules, nullptr);
  SegmentCreator* creator = Creator(*rules);
  engine.Frame();
  LevelSegment* segment = creator->GetCurrentSegment();
  ASSERT_NE(segment, nullptr);
  const std::vector<eng::Ref<AITemplate>> enemies = segment->GetLivingEnemies();
  ASSERT_FALSE(enemies.empty());
  for (const auto& enemy : enemies)
    if (enemy) enemy->Die();
  ThePlayer()->Die();
  EXPECT_TRUE(segment->WasCompleted());
  engine.RunSeconds(1.0f);
  EXPECT_EQ(creator->GetCurrentSegment(), segment) << "no next segment for a dead player";
  EXPECT_TRUE(ThePlayer()->HasDied());
  auto* revive = OverlayManager::script()->GetVisibleOverlayOfType<OverlayRevive>();
  ASSERT_NE(revive, nullptr) << "the death is offered its revive";
  revive->AdWatched();
  engine.RunSeconds(2.2f);
  EXPECT_FALSE(ThePlayer()->HasDied());
  EXPECT_NE(creator->GetCurrentSegment(), segment) << "the next segment comes with the resurrection";
  EXPECT_EQ(rules->clearedLevels, 1);
}

TEST_F(IslandRunScenario, TheReviveScreenEndsWithoutABoosterAndWhateverItsMinimumTime) {
  RulesIsland* rules = LoadIsland();
  ASSERT_NE(rules, nullptr);
  // No resurrect booster: an accepted revive still brings the player back.
  rules->upgradeResurrect = nullptr;
  engine.Frame();
  PlayerFalls();
  auto* revive = OverlayManager::script()->GetVisibleOverlayOfType<OverlayRevive>();
  ASSERT_NE(revive, nullptr);
  revive->minDismissTime = 100;  // the player's own dismissal is held back for long
  revive->AdWatched();
  EXPECT_FALSE(revive->IsOpen()) << "an accepted revive closes the screen";
  engine.RunSeconds(2.2f);
  EXPECT_FALSE(ThePlayer()->HasDied());

  // The countdown runs out: the screen closes and the run ends, even when a dismissal would wait.
  PlayerFalls();
  revive = OverlayManager::script()->GetVisibleOverlayOfType<OverlayRevive>();
  ASSERT_NE(revive, nullptr);
  revive->minDismissTime = 100;
  revive->transform().Find("Panel/NoThanks")->gameObject().GetComponent<UIButton>()->OnPointerClick();
  EXPECT_TRUE(revive->IsOpen()) << "the player's dismissal waits for the minimum time";
  engine.RunSeconds(3.5f);
  EXPECT_FALSE(revive->IsOpen());
  EXPECT_TRUE(rules->IsGameOver());
  EXPECT_FALSE(PauseManager::script()->IsAllPaused());
}

// The HUD's hearts count the revive booster's uses, beat when one is spent and go when none is left.
TEST_F(IslandRunScenario, TheHUDsHeartsCountTheReviveBoosterAndGoWhenItIsSpent) {
  auto* booster = content.Load<Booster>("data/economy/booster_resurrect.json");
  ASSERT_NE(booster, nullptr);
  booster->GetCountedObject()->SetAmount(2);
  RulesIsland* rules = LoadIsland();
  ASSERT_NE(rules, nullptr);
  engine.Frame();
  EXPECT_TRUE(ActiveAt("HUD", "Hearts"));
  EXPECT_EQ(TextAt("HUD", "Hearts/Count"), "2");
  Shoot("hud_hearts");
  booster->Use();
  engine.Frame();
  EXPECT_EQ(TextAt("HUD", "Hearts/Count"), "1");
  EXPECT_TRUE(Find("HUD/Hearts")->GetComponent<eng::Animation>()->isPlaying());
  EXPECT_TRUE(Find("HUD/Hearts/Heart")->GetComponent<eng::Animation>()->isPlaying());
  booster->Use();
  engine.Frame();
  EXPECT_FALSE(ActiveAt("HUD", "Hearts")) << "no use left";
}

TEST_F(IslandRunScenario, ThePlayerEntersASegmentAtItsStartsPlaceInTheWorld) {
  RulesIsland* rules = LoadIsland();
  ASSERT_NE(rules, nullptr);
  SegmentCreator* creator = Creator(*rules);
  creator->transform().SetPosition(eng::Vec3{2.5f, -1.0f, 0});
  ASSERT_TRUE(ClearSegment(*rules));
  engine.RunSeconds(0.6f);
  const SegmentStartPosition* start = creator->GetCurrentSegment()->GetFirstStartPosition();
  ASSERT_NE(start, nullptr);
  EXPECT_LT(eng::Vec2::Distance(ThePlayer()->transform().position2(), start->transform().position2()), 0.3f);
}

// With sound on, a push plays the fighter's push sound and a creature knocked out of the ring its
// death sound: each is sounding when its event goes out.
TEST_F(IslandRunScenario, PushesAndFallsAreHeard) {
  eng::AudioSystem audio(engine, eng::AudioOutputMode::Headless);
  RulesIsland* rules = LoadIsland();
  ASSERT_NE(rules, nullptr);
  Player* player = ThePlayer();
  ASSERT_NE(player, nullptr);
  ArrowMovement* movement = player->movement.Get();
  ASSERT_NE(movement, nullptr);
  ASSERT_NE(movement->_soundCharge.Get(), nullptr);
  int pushesHeard = 0, pushes = 0;
  movement->Move.Add([&] {
    ++pushes;
    for (const auto& source : movement->_soundCharge->_sounds) pushesHeard += source && source->isPlaying();
  });
  Controls* controls = movement->controls.Get();
  ASSERT_NE(controls, nullptr);
  controls->ratio = 0.25f;
  controls->MoveStarted.Invoke();
  engine.RunFrames(5);
  controls->Move.Invoke();
  engine.RunFrames(3);
  EXPECT_EQ(pushes, 1);
  EXPECT_EQ(pushesHeard, 1) << "the push is heard";

  LevelSegment* segment = Creator(*rules)->GetCurrentSegment();
  ASSERT_NE(segment, nullptr);
  engine.Frame();
  std::vector<eng::Ref<AITemplate>> enemies;
  for (const auto& ref : segment->GetLivingEnemies()) enemies.push_back(ref);
  ASSERT_FALSE(enemies.empty());
  int deaths = 0, deathsHeard = 0;
  for (auto& enemy : enemies) {
    ASSERT_NE(enemy->_dieSound.Get(), nullptr) << "every creature of the run has a death sound";
    enemy->OnDead.Add([&, sound = eng::Ref<RandomSound>(enemy->_dieSound)](Creature*, eng::Vec2) {
      ++deaths;
      if (sound)
        for (const auto& source : sound->_sounds) deathsHeard += source && source->isPlaying();
    });
  }
  ASSERT_TRUE(ClearSegment(*rules));
  EXPECT_EQ(deaths, static_cast<int>(enemies.size()));
  EXPECT_EQ(deathsHeard, deaths) << "every fall out of the ring is heard";
}

TEST_F(IslandRunScenario, ALevelUpInTheRunIsRewardedFirstAtItsEndAndItsCoinsArriveOnce) {
  RulesIsland* rules = LoadIsland();
  ASSERT_NE(rules, nullptr);
  ASSERT_TRUE(ClearSegment(*rules));
  auto* xp = content.Load<XPSystem>("data/progression/XPSystem.json");
  auto* ladder = content.Load<RewardLadder>("data/progression/RewardLadder.json");
  auto* coins = content.Load<Currency>("data/economy/coins.json");
  ASSERT_TRUE(xp && ladder && coins);
  xp->GiveXP(120, false);  // the kills of the run climb one level
  XPBar::SetLastTimeShowedXP(xp->GetXP());
  ASSERT_TRUE(ladder->HasUnclaimedReward());
  const int before = coins->Amount();
  rules->reviveAttempts = 0;
  rules->upgradeResurrect = nullptr;
  PlayerFalls();
  auto* reward = WaitForOverlay<OverlayLevelUpReward>();
  ASSERT_NE(reward, nullptr) << "the level-up reward comes first after the death screen";
  EXPECT_EQ(OverlayManager::script()->GetVisibleOverlayOfType<OverlayGameOver>(), nullptr);
  eng::Ref<Overlay> alive(reward);
  for (int i = 0; i < 900 && alive; ++i) engine.Frame();
  EXPECT_FALSE(alive);
  EXPECT_EQ(coins->Amount(), before + 100) << "level 2 grants 100 coins";
  EXPECT_FALSE(ladder->HasUnclaimedReward());
  engine.RunSeconds(0.5f);
  EXPECT_NE(OverlayManager::script()->GetVisibleOverlayOfType<OverlayGameOver>(), nullptr);
  EXPECT_EQ(OverlayManager::script()->GetVisibleOverlayOfType<OverlayLevelUpReward>(), nullptr);
  EXPECT_EQ(coins->Amount(), before + 100) << "once";
  EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_views_overlaylevelupreward"), 1);
}

TEST_F(IslandRunScenario, TheInterludesAndTheEndOfRunScreensInBothLanguages) {
  for (const char* code : {"en", "zh-CN"}) {
    localization.SetLanguageAndCode("", code, false);
    const std::string suffix = std::string("-") + code;
    RulesIsland* rules = LoadIsland();
    ASSERT_NE(rules, nullptr);
    PauseManager* pause = PauseManager::script();
    pause->Pause(pause->GetDefaultLayer());  // the fight holds still while the interludes play
    engine.RunSeconds(0.5f);
    Shoot("interlude_world" + suffix);
    engine.RunSeconds(2.0f);
    rules->BossReached.Invoke();
    engine.RunSeconds(0.6f);
    Shoot("interlude_boss" + suffix);
    engine.RunSeconds(1.6f);
    // The boss introduction gives the fight back when its animation is done (the enemies' held
    // charges land then): hold the fight again for the next interlude.
    for (int i = 0; i < 300 && pause->IsPaused(pause->GetDefaultLayer()); ++i) engine.Frame();
    EXPECT_FALSE(pause->IsPaused(pause->GetDefaultLayer()));
    pause->Pause(pause->GetDefaultLayer());
    rules->SetWorldByIndex(1);  // as after a cleared world: the finished one is the old world
    rules->BossCleared.Invoke();
    engine.RunSeconds(0.8f);
    Shoot("interlude_new_world" + suffix);
    engine.RunSeconds(2.0f);
    EXPECT_FALSE(ActiveAt("Interludes", "NewWorld"));

    pause->Resume(pause->GetDefaultLayer());
    rules->reviveAttempts = 0;
    rules->upgradeResurrect = nullptr;
    PlayerFalls();
    // The end-of-run screens come one after another up to the game over.
    for (int i = 0; i < 900 && !OverlayManager::script()->GetVisibleOverlayOfType<OverlayGameOver>(); ++i) engine.Frame();
    auto* gameOver = OverlayManager::script()->GetVisibleOverlayOfType<OverlayGameOver>();
    ASSERT_NE(gameOver, nullptr);
    engine.RunSeconds(0.5f);
    Shoot("end_of_run_game_over" + suffix);
    engine.RunSeconds(1.0f);
    ButtonAt(*gameOver, "Panel/Continue")->OnPointerClick();
    for (int i = 0; i < 180 && !OverlayManager::script()->GetVisibleOverlayOfType<OverlayHighscore>(); ++i) engine.Frame();
    auto* highscores = OverlayManager::script()->GetVisibleOverlayOfType<OverlayHighscore>();
    ASSERT_NE(highscores, nullptr);
    Shoot("end_of_run_highscores" + suffix);
    highscores->Close();
    engine.RunSeconds(1.0f);
    EXPECT_TRUE(StateController::script()->IsState({S::SCORE}));
    engine.RunSeconds(3.0f);
    // No new best after a run without a point: the hint to chase the best stays; the ladder's
    // first title reads the same in both languages (the titles are the game's own words).
    EXPECT_TRUE(ActiveAt("ScoreScreen", "Panel/ChaseBest"));
    EXPECT_EQ(TextAt("ScoreScreen", "Panel/ChaseBest"), localization.GetTranslation("Score/ChaseBest"));
    EXPECT_EQ(Hex(Find("ScoreScreen/Panel/Score")->GetComponent<eng::Text>()->color()), "#c0392b")
        << "without a new best the score keeps its colour";
    EXPECT_EQ(TextAt("ScoreScreen", "Rank/Title"), localization.GetTranslation("Score/RankTitle"));
    Shoot("end_of_run_score" + suffix);
  }
}

// The run's end opens the death screen once per scene: the fight is put away under it (venue,
// ring, segment and player hidden, play paused), its title and line come one after the other in the
// player's language, and when they have played the game-over screen follows. A scene whose death
// screen was already shown goes straight to the game over; a new scene shows it again.
TEST_F(IslandRunScenario, TheRunEndsOnTheDeathScreenOncePerScene) {
  struct Case {
    const char* code;
    bool shownBefore;
  };
  for (const Case& c : {Case{"en", false}, Case{"zh-CN", false}, Case{"en", true}}) {
    SCOPED_TRACE(std::string(c.code) + (c.shownBefore ? " shown before" : " first"));
    localization.SetLanguageAndCode("", c.code, false);
    RulesIsland* rules = LoadIsland();
    ASSERT_NE(rules, nullptr);
    eng::GameObject* candidate = Find("EndOfRunResolver/DeathScreen");
    ASSERT_NE(candidate, nullptr);
    auto* condition = candidate->GetComponent<ConditionDeathScreen>();
    ASSERT_NE(condition, nullptr);
    EXPECT_TRUE(condition->shouldShow) << "fresh with the scene";
    if (c.shownBefore) condition->shouldShow = false;
    LevelSegment* segment = Creator(*rules)->GetCurrentSegment();
    ASSERT_NE(segment, nullptr);
    Player* player = ThePlayer();
    rules->reviveAttempts = 0;
    rules->upgradeResurrect = nullptr;
    PlayerFalls();
    ASSERT_TRUE(rules->IsGameOver());
    engine.RunFrames(2);
    auto* death = OverlayManager::script()->GetVisibleOverlayOfType<OverlayDeathScreen>();
    if (c.shownBefore) {
      EXPECT_EQ(death, nullptr);
      EXPECT_NE(OverlayManager::script()->GetVisibleOverlayOfType<OverlayGameOver>(), nullptr);
      EXPECT_TRUE(segment->gameObject().activeSelf()) << "no death screen, nothing put away";
      continue;
    }
    ASSERT_NE(death, nullptr);
    EXPECT_FALSE(condition->shouldShow) << "once per scene";
    EXPECT_EQ(OverlayManager::script()->GetVisibleOverlayOfType<OverlayGameOver>(), nullptr);
    EXPECT_FALSE(segment->gameObject().activeSelf());
    for (const auto& enemy : segment->GetEnemies())
      if (enemy) EXPECT_FALSE(enemy->gameObject().activeInHierarchy()) << "its enemies fight from the root: hidden too";
    EXPECT_FALSE(player->gameObject().activeSelf());
    EXPECT_TRUE(PauseManager::script()->IsPaused(PauseManager::script()->GetDefaultLayer()));
    const std::string root = death->gameObject().name;
    EXPECT_EQ(TextAt(root.c_str(), "Steps/Title/Skull"), localization.GetTranslation("Run/DeathScreenTitle"));
    // The opening clip starts the steps: the title first, then its line beside it.
    EXPECT_FALSE(ActiveAt(root.c_str(), "Steps/Body"));
    engine.RunSeconds(1.4f);
    EXPECT_TRUE(ActiveAt(root.c_str(), "Steps/Title"));
    EXPECT_TRUE(ActiveAt(root.c_str(), "Steps/Body"));
    EXPECT_EQ(TextAt(root.c_str(), "Steps/Body/Line"), localization.GetTranslation("Run/DeathScreenBody"));
    EXPECT_NE(TextAt(root.c_str(), "Steps/Body/Line"), "Run/DeathScreenBody") << "translated";
    Shoot(std::string("death_screen-") + c.code);
    auto* gameOver = WaitForOverlay<OverlayGameOver>();
    ASSERT_NE(gameOver, nullptr) << "the game over follows the death screen";
    EXPECT_EQ(OverlayManager::script()->GetVisibleOverlayOfType<OverlayDeathScreen>(), nullptr);
    EXPECT_EQ(eng::Prefs::GetInt("overlayresolver_views_overlaydeathscreen"), c.code == std::string("en") ? 1 : 2);
  }
}

namespace {
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}
std::string Describe(const eng::Rect& r) {
  return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + " .. " + std::to_string(r.xMax()) + ", " +
         std::to_string(r.yMax()) + "]";
}
// Where a UI text's letters are drawn: its measured block placed in its rectangle by its alignment.
eng::Rect Ink(eng::GameObject* go) {
  auto* text = go ? go->GetComponent<eng::Text>() : nullptr;
  auto* rect = go ? go->GetComponent<eng::RectTransform>() : nullptr;
  if (!text || !rect) return {};
  text->Measure();
  const eng::Rect box = rect->worldRect();
  const float scale = rect->rect().width > 0 ? box.width / rect->rect().width : 1;
  const float w = text->preferredWidth() * scale, h = text->preferredHeight() * scale;
  const eng::Vec2 at = eng::TextAnchorFraction(text->alignment);
  return {box.x + at.x * (box.width - w), box.yMax() - at.y * (box.height - h) - h, w, h};
}
}  // namespace

// What the run shows over itself keeps clear of what it would cover: the world title's "WORLD"
// and its number, the new-best badge and notification and the HUD's score and combo meter (in
// both languages), and the XP a kill brings and the player it floats over.
TEST_F(IslandRunScenario, TheRunsLabelsKeepClearOfWhatTheyCover) {
  for (const char* code : {"en", "zh-CN"}) {
    SCOPED_TRACE(code);
    localization.SetLanguageAndCode("", code, false);
    RulesIsland* rules = LoadIsland();
    ASSERT_NE(rules, nullptr);
    PauseManager* pause = PauseManager::script();
    pause->Pause(pause->GetDefaultLayer());
    engine.RunSeconds(0.6f);  // the title's band has grown to its size
    const eng::Rect label = Ink(Find("Interludes/WorldTitle/Band/Label"));
    const eng::Rect count = Ink(Find("Interludes/WorldTitle/Band/Count"));
    ASSERT_GT(label.width, 0);
    ASSERT_GT(count.width, 0);
    EXPECT_FALSE(Overlap(label, count)) << Describe(label) << " " << Describe(count);
    EXPECT_LT(label.xMax(), count.x) << "the number follows the word";
    // The start's word, which comes with the title, stands clear of its band.
    const eng::Rect band = Find("Interludes/WorldTitle/Band")->GetComponent<eng::RectTransform>()->worldRect();
    int letters = 0;
    for (const char* letter : {"StartLogo/Word/Letters/Letter1", "StartLogo/Word/Letters/Letter2", "StartLogo/Word/Letters/Letter3"}) {
      const eng::Rect ink = Ink(Find(letter));
      if (ink.width <= 0) continue;
      ++letters;
      EXPECT_FALSE(Overlap(ink, band)) << letter << " " << Describe(ink) << " over the band " << Describe(band);
    }
    EXPECT_GT(letters, 0) << "the start's word is up with the title";
    Shoot(std::string("labels_world_title-") + code);
    engine.RunSeconds(3.0f);
    pause->Resume(pause->GetDefaultLayer());

    // A new best: the badge and the notification, with the HUD's score and combo meter beside.
    rules->ScoreWasBeat.Invoke();
    engine.RunSeconds(0.8f);
    Shoot(std::string("labels_new_best-") + code);
    std::vector<std::pair<std::string, eng::Rect>> hud = {
        {"score", Ink(Find("HUD/Score"))},
        {"combo", Find("HUD/Combo")->GetComponent<eng::RectTransform>()->worldRect()},
        {"multiplier", Ink(Find("HUD/Combo/Multiplier"))}};
    std::vector<std::pair<std::string, eng::Rect>> shown;
    eng::GameObject* badge = Find("EndGameReactions/BestBoard/Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_GT(badge->transform().localScale().x, 0.5f) << "the badge is up";
    shown.emplace_back("badge", badge->GetComponent<eng::RectTransform>()->worldRect());
    for (Notification* note : eng::FindObjectsOfType<Notification>())
      if (note->gameObject().activeInHierarchy() && note->_container) shown.emplace_back("notification", note->_container->worldRect());
    EXPECT_GE(shown.size(), 2u) << "the badge and the notification";
    for (size_t i = 1; i < shown.size(); ++i)
      EXPECT_FALSE(Overlap(shown[0].second, shown[i].second)) << "the badge " << Describe(shown[0].second) << " under the " << shown[i].first << " " << Describe(shown[i].second);
    for (const auto& [what, rect] : shown)
      for (const auto& [element, under] : hud)
        EXPECT_FALSE(Overlap(rect, under)) << "the " << what << " " << Describe(rect) << " covers the " << element << " "
                                           << Describe(under);

    // A kill's XP floats above the player, not over it.
    engine.RunSeconds(2.0f);
    Player* player = ThePlayer();
    ASSERT_NE(player, nullptr);
    LevelSegment* segment = Creator(*rules)->GetCurrentSegment();
    ASSERT_NE(segment, nullptr);
    ASSERT_FALSE(segment->GetLivingEnemies().empty());
    segment->GetLivingEnemies().front()->Die();
    const eng::Vec2 at = player->transform().position2();
    const float reach = player->GetComponent<eng::CircleCollider2D>()->radius() * 1.25f;  // the drawn head
    const eng::Rect body{at.x - reach, at.y - reach, 2 * reach, 2 * reach};
    int seen = 0;
    for (int frame = 0; frame < 50; ++frame) {
      engine.Frame();
      for (LevelHitFeedbackWithText* popUp : eng::FindObjectsOfType<LevelHitFeedbackWithText>()) {
        eng::TextRenderer* text = popUp->text.Get();
        if (!popUp->gameObject().activeInHierarchy() || !text || text->text.find("XP") == std::string::npos) continue;
        ++seen;
        const eng::Vec2 size = text->Measure() * popUp->transform().lossyScale().y;
        const eng::Vec2 origin = text->transform().position2();
        const eng::Rect box{origin.x - size.x / 2, origin.y, size.x, size.y};  // centred, standing on its point
        EXPECT_EQ(text->style.vertical, eng::VerticalAlign::Bottom);
        EXPECT_FALSE(Overlap(box, body)) << "frame " << frame << ": " << Describe(box) << " over the player " << Describe(body);
      }
      if (frame == 12) Shoot(std::string("labels_xp-") + code);
    }
    EXPECT_GT(seen, 0) << "the kill showed its XP";
  }
}

// Collects what a content rule reports.
struct Issues : eng::ContentIssues {
  void Report(const std::string& field, const std::string& message) override { lines.push_back(field + ": " + message); }
  eng::ContentDatabase& database() override { std::abort(); }
  std::vector<std::string> lines;
};

TEST(IslandWorldContent, AWorldWhoseRunCanRunDryIsRefused) {
  LevelSegmentData always, never, later;
  never._rarity = 0;
  later._introduceAfterXTries = 5;
  LevelCollection drawable, dry, empty;
  drawable.SetLevels({&never, &always});
  dry.SetLevels({&never, &later, nullptr});
  struct Case {
    LevelCollection* levels;
    LevelCollection* bosses;
    LevelCollection* rewards;
    size_t issues;
  };
  for (const Case& c : {Case{&drawable, &drawable, &drawable, 0}, Case{&dry, &drawable, &drawable, 1},
                        Case{&drawable, &empty, nullptr, 2}}) {
    World world;
    world.id = "w";
    world._levels = c.levels;
    world._bosses = c.bosses;
    world._rewards = c.rewards;
    Issues issues;
    world.ValidateContent(issues);
    EXPECT_EQ(issues.lines.size(), c.issues);
  }
}

}  // namespace
