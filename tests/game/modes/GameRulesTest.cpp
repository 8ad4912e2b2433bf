// The rules base: UI states and events of a game scene, the venue rules following live segments,
// termination, and the restart button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/GameBlockingLogic.h"
#include "game/framework/pause/PauseManager.h"
#include "game/framework/StateController.h"
#include "game/modes/GameData.h"
#include "game/modes/GameRulesRestartButton.h"
#include "game/modes/VenueRules.h"
#include "game/world/segments/LevelCacher.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/props/MaskContainer.h"
#include "game/world/segments/SegmentCreator.h"
#include "support/TempDir.h"

// Records what reaches the venue hooks.
class RecordingVenueRules : public VenueRules {
  ENG_TYPE(RecordingVenueRules, VenueRules)
 public:
  std::vector<std::string> heard;
  void OnSegmentCompleted() override { heard.push_back("completed"); }
  // Records first and then forwards to VenueRules, so the base handling of a destroyed segment
  // still runs; the completed hook above only records.
  void OnSegmentDestroyed(LevelSegment* segment) override {
    heard.push_back("destroyed");
    VenueRules::OnSegmentDestroyed(segment);
  }
};

namespace {

using S = StateController::UIState;

// Members are built before the constructor body and destroyed after the destructor body. The
// engine therefore exists before Prefs is opened and outlives its closing, and the directory,
// declared first, is removed last.
struct GameRulesTest : ::testing::Test {
  GameRulesTest() { eng::Prefs::Open(dir.Path()); }
  ~GameRulesTest() override { eng::Prefs::Close(); }

  StateController* MakeStates() {
    auto* states = engine.CreateObject("States")->AddComponent<StateController>();
    states->OnStateChange.Add([this] { ++stateChanges; });
    return states;
  }

  test::TempDir dir{"brumlo-rules"};
  eng::Engine engine;
  int stateChanges = 0;
};

TEST_F(GameRulesTest, StatesSessionsAndAGameOverThatHappensOnce) {
  StateController* states = MakeStates();
  // Starts from another state, so that BEFORE_IN_GAME after the first frame must come from the
  // rules object.
  states->ChangeState(S::MAIN_MENU, false, true);
  GameData session;
  session.id = "rules";
  auto* rules = engine.CreateObject("Rules")->AddComponent<GameRules>();
  rules->gameData = &session;
  rules->gameOverState = S::SCORE;
  // No frame has run yet, so registration cannot depend on the first update.
  EXPECT_EQ(GameRules::script(), rules) << "registered when created";
  engine.Frame();
  EXPECT_EQ(states->ActiveStates(), std::vector<S>{S::BEFORE_IN_GAME});
  EXPECT_EQ(session.SessionId(), 1);

  int started = 0, over = 0;
  rules->StartGame.Add([&] {
    ++started;
    // Checked inside the handler because only there can the order be seen: listeners of StartGame
    // already find IN_GAME active.
    EXPECT_EQ(states->ActiveStates(), std::vector<S>{S::IN_GAME}) << "the state changes first";
  });
  rules->GameOver.Add([&] { ++over; });
  rules->DispatchStartGame();
  // Taken after the start, so that exactly one further change is left for the two game-over calls;
  // the second call must neither raise the event nor change the state.
  const int changesBefore = stateChanges;
  rules->DispatchGameOver();
  rules->DispatchGameOver();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(over, 1);
  EXPECT_EQ(stateChanges, changesBefore + 1);
  EXPECT_EQ(states->ActiveStates(), std::vector<S>{S::SCORE});
  EXPECT_TRUE(rules->IsGameOver());

  // Without a session asset or state controller, nothing is counted and nothing fails.
  eng::Destroy(&states->gameObject());
  // Destroy takes effect with the frame, so this one has to run before the bare rules object is
  // created, or it would still find the state controller.
  engine.Frame();
  auto* bare = engine.CreateObject("Bare")->AddComponent<GameRules>();
  engine.Frame();
  bare->DispatchStartGame();
  EXPECT_EQ(session.SessionId(), 1);
  EXPECT_EQ(GameRules::script(), bare) << "the newest rules object is the scene's";
}

TEST_F(GameRulesTest, VenueRulesFollowOnlyTheLiveSegment) {
  eng::GameObject* segments = engine.CreateObject("Segments");
  segments->AddComponent<LevelCacher>();
  auto* creator = segments->AddComponent<SegmentCreator>();
  creator->SetEnabled(false);  // driven by hand here
  auto* rules = engine.CreateObject("Rules")->AddComponent<RecordingVenueRules>();
  rules->segmentCreator = creator;
  engine.Frame();

  auto* first = engine.CreateObject("First")->AddComponent<LevelSegment>();
  // Raised by hand in place of the disabled creator; this is how the rules learn of a segment and
  // start listening to it.
  creator->SegmentCreated.Invoke(first);
  first->SegmentCompleted();
  eng::Destroy(&first->gameObject());
  engine.Frame();
  EXPECT_EQ(rules->heard, (std::vector<std::string>{"completed", "destroyed"}));

  // A destroyed segment no longer reaches the rules; a live one stops reaching destroyed rules.
  auto* second = engine.CreateObject("Second")->AddComponent<LevelSegment>();
  creator->SegmentCreated.Invoke(second);
  // One listener, the rules object, which gives the zero counts below a meaning.
  EXPECT_EQ(second->Completed.count(), 1u);
  // The segment and the creator outlive the rules here. Had the rules left their handlers behind,
  // the next event would call into a destroyed object, so all three lists must be empty.
  eng::DestroyImmediate(rules);
  EXPECT_EQ(second->Completed.count(), 0u);
  EXPECT_EQ(second->Destroyed.count(), 0u);
  EXPECT_EQ(creator->SegmentCreated.count(), 0u);
}

TEST_F(GameRulesTest, TerminationHidesTheVenueAndPausesTheDefaultLayer) {
  // Two layers are needed to tell the effects apart: termination pauses the default one, while the
  // rules object is tied to its own.
  PauseLayer defaultLayer, rulesLayer;
  auto* pause = engine.CreateObject("Pause")->AddComponent<PauseManager>();
  pause->SetDefaultLayer(&defaultLayer);
  auto* mask = engine.CreateObject("Arena")->AddComponent<MaskContainer>();
  eng::GameObject* segments = engine.CreateObject("Segments");
  segments->AddComponent<LevelCacher>();
  auto* creator = segments->AddComponent<SegmentCreator>();
  creator->SetEnabled(false);
  auto* rules = engine.CreateObject("Rules")->AddComponent<VenueRules>();
  rules->layer = &rulesLayer;
  rules->segmentCreator = creator;
  engine.Frame();
  // Shows that the handler ran at all; otherwise the expectation inside it could be skipped
  // without notice.
  bool terminated = false;
  rules->TerminateGame.Add([&] {
    terminated = true;
    EXPECT_TRUE(pause->IsPaused(&defaultLayer)) << "paused before the event";
  });
  rules->DispatchTerminateGame();
  EXPECT_TRUE(terminated);
  EXPECT_FALSE(mask->gameObject().activeSelf());
  EXPECT_FALSE(rules->IsPaused()) << "the rules object keeps its own layer running";
}

// Stands in for a scene reload: a scene the restart loads by name.
TEST_F(GameRulesTest, RestartReloadsTheSceneUnlessTheGameIsBlocked) {
  int builds = 0;
  eng::SceneManager::RegisterScene("RulesRestart", [&](eng::Scene& scene) {
    ++builds;
    scene.CreateObject("Rules")->AddComponent<GameRules>();
  });
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("RulesRestart"));
  EXPECT_EQ(builds, 1);
  auto* button = engine.CreateObject("Restart")->AddComponent<GameRulesRestartButton>();
  auto* blocking = engine.CreateObject("Blocking")->AddComponent<GameBlockingLogic>();
  int restarts = 0;
  // Attached to the rules object of the first load, which the reload replaces, so the count of 1
  // also shows that the event is raised on the old object.
  GameRules::script()->RestartGame.Add([&] { ++restarts; });

  const struct {
    bool blocked;
    // A running total, not a count per case: the blocked click leaves the first build at 1, and
    // the free click adds the second. The cases therefore depend on their order.
    int builds;
  } cases[] = {{true, 1}, {false, 2}};
  for (const auto& c : cases) {
    if (c.blocked)
      blocking->Block();
    else
      blocking->UnBlock();
    button->Click();
    // The result of the click is read only after a frame, which gives a requested reload the
    // chance to happen.
    engine.Frame();
    EXPECT_EQ(builds, c.builds) << "blocked " << c.blocked;
  }
  EXPECT_EQ(restarts, 1);
  EXPECT_NE(GameRules::script(), nullptr) << "the reloaded scene has its own rules object";
}

}  // namespace
