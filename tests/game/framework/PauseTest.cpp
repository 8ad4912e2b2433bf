/*
 * Checks the pause system: a manager that pauses layers, the components that follow their layer,
 * and the controls and buttons that drive both. A component joins its layer when it starts, so the
 * tests run a frame before they count on it reacting. From then on a pause reaches it at once,
 * stops its hooks and clocks, and calls HandlePause; a resume undoes this. Most edge cases concern
 * calls that must change nothing: repeated pauses, locked components, unlisted layers and
 * destroyed members.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/framework/pause/PauseButton.h"
#include "game/framework/pause/PauseControls.h"
#include "game/framework/pause/PauseManager.h"
#include "game/framework/pause/Pauseable.h"
#include "game/framework/StateController.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "sdk/LocalServices.h"

namespace {

// Counts each hook, so a test can tell a hook that was skipped from one that ran with a zero time
// step.
class Ticker : public Pauseable {
  ENG_TYPE(Ticker, Pauseable)
  int updates = 0, lates = 0, fixeds = 0, pauses = 0, resumes = 0;
  void UpdateWithPause() override { ++updates; }
  void LateUpdateWithPause() override { ++lates; }
  void FixedUpdateWithPause() override { ++fixeds; }
  void HandlePause() override { ++pauses; }
  void HandleResume() override { ++resumes; }
};

struct PauseTest : ::testing::Test {
  eng::Engine engine;
  PauseLayer game, ui, other;
  PauseManager* manager = nullptr;

  void SetUp() override {
    manager = engine.CreateObject("pause")->AddComponent<PauseManager>();
    manager->SetDefaultLayer(&game);
    // The third layer is left out on purpose: PauseAll and IsAllPaused ignore it, though it can
    // still be paused by name.
    manager->allLayers = {&game, &ui};
  }
  // A null layer is allowed and means the manager's default layer, which the component takes when
  // it starts.
  Ticker* Make(PauseLayer* layer) {
    auto* t = engine.CreateObject("ticker")->AddComponent<Ticker>();
    t->layer = layer;
    return t;
  }
};

TEST_F(PauseTest, ClocksStandStillWhilePausedAcrossFramesAndSteps) {
  Ticker* t = Make(nullptr);
  engine.RunFrames(6);         // 0.1 s: five physics steps of 0.02 s
  EXPECT_EQ(t->layer, &game);  // the default layer, taken at start
  EXPECT_EQ(t->updates, 6);
  EXPECT_EQ(t->lates, 6);
  EXPECT_NEAR(t->totalTime, 0.1f, 1e-5f);
  // The fifth step falls right on the 0.1 s edge, so the count is read instead of assumed and only
  // four steps are required.
  int steps = t->fixeds;
  EXPECT_GE(steps, 4);
  EXPECT_NEAR(t->totalTimeFixed, 0.02f * static_cast<float>(steps), 1e-5f);

  manager->Pause(&game);
  EXPECT_EQ(t->deltaTime, 0.0f);  // at once, not after the next frame
  EXPECT_EQ(t->deltaTimeFixed, 0.0f);
  EXPECT_EQ(t->pauses, 1);
  float total = t->totalTime, totalFixed = t->totalTimeFixed;
  // Thirty frames are half a second, long enough for many physics steps, so any hook or clock
  // still running would show.
  engine.RunFrames(30);
  EXPECT_EQ(t->updates, 6);
  EXPECT_EQ(t->fixeds, steps);
  EXPECT_EQ(t->totalTime, total);
  EXPECT_EQ(t->totalTimeFixed, totalFixed);

  manager->Resume(&game);
  EXPECT_EQ(t->resumes, 1);
  engine.Frame();
  EXPECT_EQ(t->updates, 7);
  // The first frame after the resume counts one normal frame length; the half second spent paused
  // is not made up.
  EXPECT_NEAR(t->deltaTime, 1.0f / 60.0f, 1e-6f);
  engine.RunFrames(3);
  EXPECT_GT(t->fixeds, steps);
}

TEST_F(PauseTest, PhysicsStepOverwritesDeltaTimeWithTheStepLength) {
  // A frame of 0.05 s runs two physics steps; the hooks see the step length, the frame its own.
  engine.virtualClock()->SetFrameLength(0.05);
  Ticker* t = Make(&game);
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(t->deltaTimeFixed, 0.02f);
  EXPECT_FLOAT_EQ(t->deltaTime, 0.05f);  // the per-frame hook ran after the steps
  EXPECT_EQ(t->updates, 3);
  // Three frames give 0.15 s, room for seven whole steps of 0.02 s; asking for six leaves some
  // slack for when the steps fall.
  EXPECT_GE(t->fixeds, 6);
  EXPECT_NEAR(t->totalTime, 0.15f, 1e-5f);
}

TEST_F(PauseTest, StartingInAPausedLayerPausesAtOnceAndHooksNeverRun) {
  // Paused before the component exists, so it sees no pause event and has to ask for its layer's
  // state when it starts.
  manager->Pause(&game);
  Ticker* t = Make(&game);
  engine.RunFrames(10);
  EXPECT_TRUE(t->IsPaused());
  EXPECT_EQ(t->pauses, 1);
  EXPECT_EQ(t->updates, 0);
  EXPECT_EQ(t->fixeds, 0);
  manager->Resume(&game);
  engine.Frame();
  EXPECT_EQ(t->updates, 1);
}

TEST_F(PauseTest, PauseAllReachesOnlyListedLayers) {
  Ticker* inGame = Make(&game);
  Ticker* outside = Make(&other);
  int paused = 0, resumed = 0;
  manager->Paused.Add([&](PauseLayer*) { ++paused; });
  manager->Resumed.Add([&](PauseLayer*) { ++resumed; });
  engine.Frame();
  manager->PauseAll();
  // True although the third layer still runs, because only the listed layers count.
  EXPECT_TRUE(manager->IsAllPaused());
  EXPECT_TRUE(inGame->IsPaused());
  EXPECT_FALSE(outside->IsPaused());
  // One event for each listed layer, so two.
  EXPECT_EQ(paused, 2);
  manager->Pause(&game);  // already paused: nothing, no event
  EXPECT_EQ(paused, 2);
  manager->ResumeAll();
  EXPECT_FALSE(manager->IsAllPaused());
  EXPECT_EQ(resumed, 2);
  manager->Resume(&game);  // not paused: nothing
  EXPECT_EQ(resumed, 2);
  manager->TooglePause(&ui);
  EXPECT_TRUE(manager->IsPaused(&ui));
  manager->TooglePause(&ui);
  EXPECT_FALSE(manager->IsPaused(&ui));
}

TEST_F(PauseTest, LockedComponentKeepsItsStateThroughLayerChanges) {
  Ticker* t = Make(&game);
  engine.Frame();
  // A locked component misses layer changes in both directions: locked while running it runs
  // through a pause, and locked while paused, further down, it stays paused after its layer
  // resumes.
  t->Lock();
  manager->Pause(&game);
  EXPECT_FALSE(t->IsPaused());
  manager->Resume(&game);
  t->Unlock();
  manager->Pause(&game);
  EXPECT_TRUE(t->IsPaused());
  t->Lock();
  manager->Resume(&game);
  EXPECT_TRUE(t->IsPaused());
  t->Resume();  // locked: refused
  EXPECT_TRUE(t->IsPaused());
  t->Unlock();
  // The layer is already running by now, so it is the component's own Resume(), accepted after the
  // unlock, that ends the pause here.
  t->Resume();
  EXPECT_FALSE(t->IsPaused());
}

TEST_F(PauseTest, ComponentPausedByItselfIsResumedWithItsLayer) {
  Ticker* t = Make(&game);
  engine.Frame();
  t->Pause();
  t->Pause();
  EXPECT_EQ(t->pauses, 1);
  manager->Pause(&game);
  EXPECT_EQ(t->pauses, 1);
  // Pauses are not counted up: the component was paused by itself twice and by its layer once, and
  // a single layer resume ends it with one HandleResume.
  manager->Resume(&game);
  EXPECT_FALSE(t->IsPaused());
  EXPECT_EQ(t->resumes, 1);
}

TEST_F(PauseTest, WithoutManagerComponentsStartUnregisteredAndPauseDirectly) {
  // Must come before the component is made, since it looks for a manager when it starts.
  eng::DestroyImmediate(&manager->gameObject());
  Ticker* t = Make(nullptr);
  engine.Frame();
  EXPECT_EQ(t->layer, nullptr);
  t->Pause();
  engine.Frame();
  // Still 1, from the frame before the pause, so the component's own pause works without a layer
  // or a manager.
  EXPECT_EQ(t->updates, 1);
  t->Resume();
  engine.Frame();
  EXPECT_EQ(t->updates, 2);
}

TEST_F(PauseTest, DestroyedComponentUnregistersFromTheManagerItJoined) {
  Ticker* t = Make(&game);
  engine.Frame();
  EXPECT_EQ(manager->RegisteredCount(), 1u);
  // A later manager (an additive scene) becomes the scene's instance; the component still leaves
  // the one it joined.
  auto* later = engine.CreateObject("later pause")->AddComponent<PauseManager>();
  EXPECT_EQ(PauseManager::script(), later);
  eng::DestroyImmediate(&t->gameObject());
  EXPECT_EQ(manager->RegisteredCount(), 0u);
  manager->Pause(&game);  // walks no dead entry
  EXPECT_EQ(later->RegisteredCount(), 0u);
}

TEST_F(PauseTest, PauseControlsDriveTheirLayers) {
  auto* controls = engine.CreateObject("controls")->AddComponent<PauseControls>();
  // The controls pause their layers by name, so they also reach the one that PauseAll would pass
  // over.
  controls->layers = {&game, &other};
  controls->Pause();
  EXPECT_TRUE(manager->IsPaused(&game));
  EXPECT_TRUE(manager->IsPaused(&other));
  EXPECT_FALSE(manager->IsPaused(&ui));
  controls->Resume();
  EXPECT_FALSE(manager->IsPaused(&game));
  EXPECT_FALSE(manager->IsPaused(&other));
}

TEST_F(PauseTest, PauseButtonPausesReportsAndSwitchesState) {
  eng::LogCapture log;
  sdk::LocalServices services{""};  // in memory
  // The adapter is a singleton that talks to the services, so it is set up after them and
  // destroyed at the end of the test, before they go out of scope.
  VindleSDKAdapter::Instance().Init();
  auto* states = engine.CreateObject("states")->AddComponent<StateController>();
  states->ChangeState(StateController::UIState::SETTINGS, false, false);
  auto* pause = engine.CreateObject("pause button")->AddComponent<PauseButton>();
  auto* resume = engine.CreateObject("resume button")->AddComponent<PauseButton>();
  resume->mode = PauseButton::Mode::Resume;
  Ticker* t = Make(&game);
  engine.Frame();

  pause->Click();
  EXPECT_TRUE(t->IsPaused());
  EXPECT_TRUE(manager->IsAllPaused());
  using S = StateController::UIState;
  // PAUSE is added beside SETTINGS and does not replace it. The resume button later swaps PAUSE
  // for IN_GAME and leaves SETTINGS in place.
  EXPECT_EQ(states->ActiveStates(), (std::vector<S>{S::SETTINGS, S::PAUSE}));
  engine.RunFrames(2);  // the services answer on later frames
  bool reported = false;
  // Looks through all recorded calls, since the adapter may have made others. The method name is
  // compared first, so the arguments are read only for event calls.
  for (const auto& c : services.publisher.Calls())
    reported |= c.method == "vindleEventLog" && c.args[0] == "User_Processes" && c.args[1] == "impression" &&
                c.args[2] == "pending";
  EXPECT_TRUE(reported);

  resume->Click();
  EXPECT_FALSE(t->IsPaused());
  EXPECT_EQ(states->ActiveStates(), (std::vector<S>{S::SETTINGS, S::IN_GAME}));
  VindleSDKAdapter::DestroyInstance();
}

}  // namespace
