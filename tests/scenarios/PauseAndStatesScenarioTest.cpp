// A headless in-game scene: a pause manager with a game and a UI layer, pause-aware movers on both,
// a state controller starting in the main menu, connections for the HUD and the pause panel, and
// the pause and resume buttons. The run starts the game, pauses and resumes through the buttons and
// layer by layer, and follows the state switches frame by frame.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/framework/ExecutionManager.h"
#include "game/framework/pause/PauseButton.h"
#include "game/framework/pause/PauseManager.h"
#include "game/framework/pause/Pauseable.h"
#include "game/framework/StateControllerForUIAnimation.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "sdk/LocalServices.h"

namespace {

using S = StateController::UIState;

// Moves its object one unit per second of its own clock.
class Mover : public Pauseable {
  ENG_TYPE(Mover, Pauseable)
  void UpdateWithPause() override { transform().Translate({deltaTime, 0}); }
};

struct Layers {
  PauseLayer game, ui;
};

TEST(PauseAndStatesScenario, PausingAndResumingLayersWhileStatesSwitch) {
  eng::Engine engine;
  eng::LogCapture log;
  sdk::LocalServices services{""};  // the outside services, in memory
  VindleSDKAdapter::Instance().Init();
  static Layers layers;
  eng::SceneManager::RegisterScene("arena", [](eng::Scene& s) {
    auto* pause = s.CreateObject("PauseManager")->AddComponent<PauseManager>();
    pause->SetDefaultLayer(&layers.game);
    pause->allLayers = {&layers.game, &layers.ui};
    auto* statesObject = s.CreateObject("StateController");
    statesObject->SetActive(false);
    statesObject->AddComponent<StateController>()->SetInitialState({S::MAIN_MENU, true});
    statesObject->SetActive(true);
    s.CreateObject("ExecutionManager")->AddComponent<ExecutionManager>();

    s.CreateObject("fighter")->AddComponent<Mover>();
    s.CreateObject("hud spinner")->AddComponent<Mover>()->layer = &layers.ui;

    auto* hud = s.CreateObject("hud")->AddComponent<UIShowHideAnimation>();
    hud->startHidden = true;
    auto* hudLink = s.CreateObject("hud link")->AddComponent<StateControllerForUIAnimation>();
    hudLink->_animation = hud;
    hudLink->states = {S::IN_GAME};
    auto* panel = s.CreateObject("pause panel")->AddComponent<UIShowHideAnimation>();
    panel->startHidden = true;
    auto* panelLink = s.CreateObject("pause link")->AddComponent<StateControllerForUIAnimation>();
    panelLink->_animation = panel;
    panelLink->states = {S::PAUSE};

    s.CreateObject("pause button")->AddComponent<PauseButton>();
    s.CreateObject("resume button")->AddComponent<PauseButton>()->mode = PauseButton::Mode::Resume;
  });
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("arena"));
  engine.Frame();

  auto* states = StateController::script();
  auto* pause = PauseManager::script();
  ASSERT_NE(states, nullptr);
  ASSERT_NE(pause, nullptr);
  auto object = [](const char* name) { return eng::GameObject::Find(name); };
  eng::GameObject* fighter = object("fighter");
  eng::GameObject* spinner = object("hud spinner");
  EXPECT_EQ(pause->RegisteredCount(), 2u);
  EXPECT_EQ(states->ActiveStates(), std::vector<S>{S::MAIN_MENU});
  EXPECT_EQ(object("pause panel"), nullptr);  // hidden at start: inactive, not found by name
  EXPECT_EQ(object("hud"), nullptr);

  // The game starts: the HUD shows with IN_GAME.
  states->ChangeState(S::IN_GAME, true, true);
  engine.RunSeconds(1);
  EXPECT_NE(object("hud"), nullptr);
  float x = fighter->transform().position2().x;
  EXPECT_NEAR(x, 1.0f, 0.05f);

  // Pause through the button: both layers stop, the pause panel shows, the HUD hides.
  object("pause button")->GetComponent<PauseButton>()->Click();
  EXPECT_EQ(states->ActiveStates(), std::vector<S>{S::PAUSE});
  EXPECT_TRUE(pause->IsAllPaused());
  engine.RunSeconds(2);
  EXPECT_EQ(fighter->transform().position2().x, x);
  EXPECT_EQ(object("hud"), nullptr);
  EXPECT_NE(object("pause panel"), nullptr);
  float spin = spinner->transform().position2().x;

  // The UI layer alone resumes: the spinner moves, the fighter stands.
  pause->Resume(&layers.ui);
  engine.RunSeconds(0.5f);
  EXPECT_GT(spinner->transform().position2().x, spin + 0.4f);
  EXPECT_EQ(fighter->transform().position2().x, x);

  // A fighter created while the game layer is paused starts paused.
  auto* late = engine.CreateObject("late fighter")->AddComponent<Mover>();
  engine.RunSeconds(0.5f);
  EXPECT_TRUE(late->IsPaused());
  EXPECT_EQ(late->totalTime, 0.0f);

  // Resume through the button: everything runs again, the HUD is back and the panel gone.
  object("resume button")->GetComponent<PauseButton>()->Click();
  EXPECT_EQ(states->ActiveStates(), std::vector<S>{S::IN_GAME});
  engine.RunSeconds(1);
  EXPECT_NEAR(fighter->transform().position2().x, x + 1.0f, 0.05f);
  EXPECT_NEAR(late->totalTime, 1.0f, 0.05f);
  EXPECT_NE(object("hud"), nullptr);
  EXPECT_EQ(object("pause panel"), nullptr);

  // The end of the run: reactions spread over frames through the queue while the score shows.
  std::vector<uint64_t> frames;
  auto* queue = ExecutionManager::script();
  ASSERT_NE(queue, nullptr);
  for (int i = 0; i < 3; ++i)
    queue->ExecuteWhenReady([&frames] { frames.push_back(eng::Time::frameCount()); });
  states->ChangeState(S::SCORE, true, true);
  engine.RunFrames(4);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_LT(frames[0], frames[1]);
  EXPECT_LT(frames[1], frames[2]);
  EXPECT_EQ(object("hud"), nullptr);
  bool reported = false;
  for (const auto& c : services.publisher.Calls()) reported |= c.method == "vindleEventLog";
  EXPECT_TRUE(reported);
  VindleSDKAdapter::DestroyInstance();
}

}  // namespace
