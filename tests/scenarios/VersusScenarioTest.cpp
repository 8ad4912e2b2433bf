// Local versus from content, headless on the virtual clock with scripted fingers: players join by
// holding corners of the join screen, rounds are played until one player has five points, the
// scoreboard counts each point, the winner is celebrated and the menu button leaves for the menu.
// Screenshots of the join screen and of a round go to build/screenshots/modes/.
#include <gtest/gtest.h>
#include "BuildPaths.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiSystem.h"
#include "game/fighters/body/PushForce.h"
#include "game/fighters/controls/Controls.h"
#include "game/fighters/controls/CornerTouch.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/StateController.h"
#include "game/modes/ScoreItem.h"
#include "game/modes/versus/CharacterSelector.h"
#include "game/modes/versus/RulesVersus.h"
#include "game/modes/versus/VSWinEffect.h"
#include "game/ui/hud/VersusScoreUpdater.h"
#include "game/world/segments/LevelCacher.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

constexpr int W = 1280, H = 720;

struct VersusScenario : test::ContentSceneFixture {
  VersusScenario() : ContentSceneFixture("brumlo-versus") {
    LevelCacher::ClearCache();
    input.SetScreen(W, H, 96);
    if (!std::filesystem::exists(std::filesystem::path(BRUMLO_SOURCE_DIR) / "content/scenes/Menu.json"))
      eng::SceneManager::RegisterScene("Menu", [](eng::Scene& s) { s.CreateObject("MenuStandIn"); });
  }
  ~VersusScenario() override { LevelCacher::ClearCache(); }

  void Shot(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "modes";
    std::filesystem::create_directories(dir);
    ExpectNoRawTerms();
    EXPECT_TRUE(render.device()->SavePng((dir / (name + ".png")).string()));
  }
  // Fingers down in the given pixel positions at the next frame, held.
  void Hold(std::initializer_list<eng::Vec2> points) {
    eng::ScriptedInput script;
    int id = 1;
    for (eng::Vec2 p : points) script.AddTouch(0, id++, eng::TouchPhase::Began, p);
    input.Play(script);
  }
  void Tap(eng::Vec2 p) {
    eng::ScriptedInput script;
    script.AddTouch(0, 9, eng::TouchPhase::Began, p).AddTouch(2, 9, eng::TouchPhase::Ended, p);
    input.Play(script);
  }
  RulesVersus* Rules() { return dynamic_cast<RulesVersus*>(GameRules::script()); }
  std::vector<Player*> Players() {
    return PlayerController::script() ? PlayerController::script()->GetPlayers() : std::vector<Player*>{};
  }
  static int Score(Player* p) { return static_cast<int>(p->scoreItem->GetScore()); }
  static int FilledSlots(VersusScoreUpdater* board) {
    int n = 0;
    for (auto& slot : board->ScoreLines())
      if (slot && slot->activeSelf()) ++n;
    return n;
  }
  // Joins the players in the given corners and waits until the game has started.
  void Join(std::initializer_list<eng::Vec2> corners, const std::string& shot = "") {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Versus"));
    engine.RunFrames(2);
    Hold(corners);
    engine.RunSeconds(0.5f);
    if (!shot.empty()) Shot(shot);
    engine.RunSeconds(1.6f);  // the one-second countdown, the 0.75 s layout, the ease onto the arena
  }
  // Every fighter but `survivor` out, one per frame; then the round's end and pause.
  void WinRound(Player* survivor) {
    for (Player* p : Players())
      if (p != survivor) {
        p->Die();
        engine.Frame();
      }
    engine.RunSeconds(1.2f);
  }

  eng::InputSystem input{engine};
  eng::UiSystem ui{engine};
  eng::RenderSystem render{engine, eng::SoftwareDevice::Create(W, H, 1)};
  eng::UiOverlay overlay{ui, render};
};

const eng::Vec2 LOWER_LEFT{320, 180}, LOWER_RIGHT{960, 180}, UPPER_LEFT{320, 540};

TEST_F(VersusScenario, ThreePlayersJoinInCornersPlayToFivePointsAndReturnToTheMenu) {
  Join({LOWER_LEFT, LOWER_RIGHT, UPPER_LEFT}, "VersusJoinScreen");
  RulesVersus* rules = Rules();
  ASSERT_NE(rules, nullptr);
  std::vector<Player*> players = Players();
  ASSERT_EQ(players.size(), 3u);
  // Three joined: each keeps a quarter of its own, and the fighters lose no life from hits.
  std::vector<CornerTouch::Type> regions;
  for (Player* p : players) {
    regions.push_back(dynamic_cast<CornerTouch*>(p->movement->controls.Get())->type);
    EXPECT_FALSE(p->pushForce->canLoseLife);
  }
  // Seats outside the side priority come first.
  EXPECT_EQ(regions, (std::vector<CornerTouch::Type>{CornerTouch::Type::UpperLeft, CornerTouch::Type::LowerLeft,
                                                     CornerTouch::Type::LowerRight}));
  EXPECT_EQ(StateController::script()->ActiveStates(), std::vector<StateController::UIState>{StateController::UIState::IN_GAME});
  WinRound(players[2]);
  EXPECT_EQ(Score(players[2]), 1);
  Shot("VersusRound");

  auto boards = eng::FindObjectsOfType<VersusScoreUpdater>();
  for (Player* p : players) {
    bool bound = false;
    for (auto* b : boards) bound = bound || b->GetPlayer() == p;
    ASSERT_TRUE(bound) << "every player has a score board";
  }
  auto boardOf = [&](Player* p) -> VersusScoreUpdater* {
    for (auto* b : boards)
      if (b->GetPlayer() == p) return b;
    return nullptr;
  };

  // The third player took a round; now the first takes five.
  EXPECT_EQ(FilledSlots(boardOf(players[2])), 1);
  EXPECT_FALSE(players[0]->HasDied()) << "a new round brings everybody back";
  for (int round = 1; round <= 5; ++round) {
    WinRound(players[0]);
    EXPECT_EQ(Score(players[0]), round);
    EXPECT_EQ(FilledSlots(boardOf(players[0])), round);
  }
  EXPECT_EQ(Score(players[1]), 0);
  EXPECT_EQ(rules->RoundsPlayed(), 6);
  EXPECT_TRUE(rules->IsGameOver());
  EXPECT_EQ(rules->GetWinningPlayer(), players[0]);
  const auto& states = StateController::script()->ActiveStates();
  EXPECT_NE(std::find(states.begin(), states.end(), StateController::UIState::SCORE), states.end());
  auto* win = eng::FindObjectsOfType<VSWinEffect>().front();
  ASSERT_NE(win->CreatedEffect(), nullptr) << "the winner is celebrated";
  engine.RunSeconds(1);
  EXPECT_LT(eng::Vec2::Distance(win->CreatedEffect()->transform().position2(), players[0]->transform().position2()),
            0.1f);
  Shot("VersusWinner");

  // The menu button of the score panel.
  Tap({640, 160});
  engine.RunSeconds(1.5f);
  ASSERT_NE(eng::SceneManager::activeScene(), nullptr);
  EXPECT_EQ(eng::SceneManager::activeScene()->name(), "Menu");
  for (const auto& line : log.lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

TEST_F(VersusScenario, TheLastTwoGoingOutInTheSameFrameIsADraw) {
  Join({LOWER_LEFT, LOWER_RIGHT});
  RulesVersus* rules = Rules();
  ASSERT_NE(rules, nullptr);
  std::vector<Player*> players = Players();
  ASSERT_EQ(players.size(), 2u);
  // Two players get the halves.
  EXPECT_EQ(dynamic_cast<CornerTouch*>(players[0]->movement->controls.Get())->type, CornerTouch::Type::Left);
  EXPECT_EQ(dynamic_cast<CornerTouch*>(players[1]->movement->controls.Get())->type, CornerTouch::Type::Right);
  players[0]->Die();
  players[1]->Die();
  engine.RunSeconds(1.2f);
  EXPECT_EQ(Score(players[0]) + Score(players[1]), 0) << "nobody scores a round nobody survived";
  EXPECT_EQ(rules->Draws(), 1);
  EXPECT_EQ(rules->RoundsPlayed(), 1);
  EXPECT_FALSE(players[0]->HasDied());
  EXPECT_FALSE(players[1]->HasDied());
  // The next round is decided as usual.
  WinRound(players[1]);
  EXPECT_EQ(Score(players[1]), 1);
  EXPECT_EQ(rules->Draws(), 1);
}

TEST_F(VersusScenario, OneHeldSeatNeverStartsTheGame) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Versus"));
  engine.RunFrames(2);
  Hold({LOWER_LEFT});
  engine.RunSeconds(3);
  EXPECT_TRUE(Players().empty());
  EXPECT_FALSE(eng::FindObjectsOfType<CharacterSelector>().front()->IsCountdownDone());
}

// A swipe into a standing opponent of the same weight shoves it off the ring with the swipe's push on
// top of the bounce, as an enemy is shoved in single player; the swiper stays on and scores. Both
// directions: a standing fighter meets one coming from its left and one from its right differently.
struct VersusSwipe : VersusScenario, ::testing::WithParamInterface<float> {};

TEST_P(VersusSwipe, ASwipeIntoTheOtherFighterShovesItOffTheRing) {
  const float direction = GetParam();  // +1: rightwards, -1: leftwards
  Join({LOWER_LEFT, LOWER_RIGHT});
  std::vector<Player*> players = Players();
  ASSERT_EQ(players.size(), 2u);
  engine.RunSeconds(1.0f);  // the players stand on the round's start positions
  for (Player* p : players) EXPECT_TRUE(p->pushForce->ignoreOthersStrength) << "versus pushes ignore life";
  Player* swiper = players[0];
  Player* standing = players[1];
  eng::Rigidbody2D* a = swiper->pushForce->GetRigidbody2D();
  eng::Rigidbody2D* b = standing->pushForce->GetRigidbody2D();
  ASSERT_FLOAT_EQ(a->mass(), b->mass()) << "two fighters of the same weight";
  for (auto [body, x] : {std::pair{a, -1.5f * direction}, std::pair{b, 0.5f * direction}}) {
    body->gameObject().transform().SetPosition(eng::Vec3{x, 0, 0});
    body->SetPosition({x, 0});
    body->SetVelocity({0, 0});
  }
  engine.RunFrames(10);
  Controls* controls = swiper->movement->controls.Get();
  ASSERT_NE(controls, nullptr);
  const float aim = direction > 0 ? 0.0f : 0.5f;  // turns: 0 aims right, a half turn left
  controls->ratio = aim;
  controls->MoveStarted.Invoke();
  engine.Frame();
  controls->ratio = aim;
  controls->Move.Invoke();
  float swipeSpeed = 0, shoved = 0;
  for (int frame = 0; frame < 60 && !standing->HasDied(); ++frame) {
    engine.Frame();
    swipeSpeed = std::max(swipeSpeed, a->velocity().length());
    shoved = std::max(shoved, b->velocity().length());
  }
  EXPECT_GT(swipeSpeed, 10) << "the swipe set the swiper going";
  EXPECT_GT(shoved, 1.5f * swipeSpeed) << "the push adds to the bounce";
  EXPECT_TRUE(standing->HasDied()) << "shoved off the ring";
  EXPECT_FALSE(swiper->HasDied()) << "the swiper stays on";
  engine.RunSeconds(1.2f);
  EXPECT_EQ(Score(swiper), 1);
}

INSTANTIATE_TEST_SUITE_P(BothWays, VersusSwipe, ::testing::Values(1.0f, -1.0f),
                         [](const auto& info) { return std::string(info.param > 0 ? "Rightwards" : "Leftwards"); });

}  // namespace

