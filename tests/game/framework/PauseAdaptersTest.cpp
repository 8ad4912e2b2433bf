/*
 * Checks the adapters that make engine components obey a pause layer, along with the state lookups
 * one of them relies on. An adapter finds its target on its own object, joins the default layer
 * when it starts, and on a pause saves what it needs and stops the target; a resume puts the saved
 * values back. That is why the tests run a frame before they pause, or pause first to cover a late
 * start. The last test links an animation to the interface states instead of a pause layer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/pause/PauseManager.h"
#include "game/framework/pause/PauseableAnimation.h"
#include "game/framework/pause/PauseableAnimator.h"
#include "game/framework/pause/PauseableParticleSystem.h"
#include "game/framework/pause/PauseableRigidbody.h"
#include "game/framework/StateControllerForAnimation.h"
#include "game/framework/utils/TarnwickExtensions.h"

namespace {

// The caller owns the clip. Players get only raw pointers, so the fixture keeps both clips as
// members. Looping keeps a playing state from running out in the middle of a test.
std::unique_ptr<eng::AnimationClip> Clip(const std::string& name) {
  auto c = std::make_unique<eng::AnimationClip>();
  c->name = name;
  c->length = 1;
  c->wrapMode = eng::WrapMode::Loop;
  return c;
}

// A scene with a pause manager whose default layer is `game`.
struct PauseAdaptersTest : ::testing::Test {
  eng::Engine engine;
  PauseLayer game;
  PauseManager* manager = nullptr;
  std::unique_ptr<eng::AnimationClip> idle = Clip("Idle"), run = Clip("Run");

  void SetUp() override {
    manager = engine.CreateObject("pause")->AddComponent<PauseManager>();
    manager->SetDefaultLayer(&game);
    manager->allLayers = {&game};
  }
  eng::Animation* MakeAnimation(eng::GameObject& go) {
    auto* a = go.AddComponent<eng::Animation>();
    a->clip = idle.get();
    a->clips = {run.get()};
    // With automatic play off, a clip runs only when a test or the component under test starts it.
    a->playAutomatically = false;
    return a;
  }
};

TEST_F(PauseAdaptersTest, StateLookupsOverTheKeyframedPlayer) {
  auto* anim = MakeAnimation(*engine.CreateObject("a"));
  engine.Frame();
  ASSERT_EQ(anim->stateCount(), 2);
  // The states follow the clips list, with the default clip after it: "Run" is 0 and "Idle" is 1.
  // An index outside that range gives null instead of failing.
  EXPECT_EQ(TarnwickExtensions::GetStateAtIndex(*anim, 0)->name(), "Run");
  EXPECT_EQ(TarnwickExtensions::GetStateAtIndex(*anim, 1)->name(), "Idle");
  EXPECT_EQ(TarnwickExtensions::GetStateAtIndex(*anim, 2), nullptr);
  EXPECT_EQ(TarnwickExtensions::GetStateAtIndex(*anim, -1), nullptr);
  EXPECT_EQ(TarnwickExtensions::GetActiveState(*anim)->name(), "Idle") << "none plays: the default clip's";
  anim->Play("Run");
  EXPECT_EQ(TarnwickExtensions::GetActiveState(*anim)->name(), "Run");
  // Both fallbacks have to go: while a clip plays, or a default clip is set, there is still an
  // active state to return.
  anim->clip = nullptr;
  anim->Stop();
  EXPECT_EQ(TarnwickExtensions::GetActiveState(*anim), nullptr);
}

TEST_F(PauseAdaptersTest, AnimationHoldsItsActiveStateAndGetsItsSpeedBack) {
  auto* go = engine.CreateObject("runner");
  auto* anim = MakeAnimation(*go);
  auto* adapter = go->AddComponent<PauseableAnimation>();
  engine.Frame();
  ASSERT_EQ(adapter->_animation.Get(), anim) << "taken from the same object";
  anim->Play("Run");
  eng::AnimationState* state = anim->GetState("Run");
  // A speed other than the normal 1 shows that the resume restores the saved value and not a fixed
  // one.
  state->SetSpeed(2);
  engine.RunFrames(3);
  manager->Pause(&game);
  // The state is held by setting its speed to zero, so it stays active and its time stands still
  // until the resume.
  EXPECT_EQ(state->speed(), 0);
  float held = state->time();
  engine.RunFrames(5);
  EXPECT_FLOAT_EQ(state->time(), held);
  manager->Resume(&game);
  EXPECT_EQ(state->speed(), 2);
  engine.Frame();
  EXPECT_GT(state->time(), held);
}

TEST_F(PauseAdaptersTest, AnimatorStartingInAPausedLayerIsHeldAtOnce) {
  manager->Pause(&game);
  auto* go = engine.CreateObject("machine");
  auto* animator = go->AddComponent<eng::Animator>();
  // Set before the adapter starts, because the adapter finds its layer already paused, saves 1.5
  // and sets 0 in its first frame.
  animator->SetSpeed(1.5f);
  go->AddComponent<PauseableAnimator>();
  engine.Frame();
  EXPECT_EQ(animator->speed(), 0);
  manager->Resume(&game);
  EXPECT_EQ(animator->speed(), 1.5f);
}

TEST_F(PauseAdaptersTest, ParticlesPlayOnOnlyWhenTheyWerePlaying) {
  auto* playing = engine.CreateObject("sparks")->AddComponent<eng::ParticleSystem>();
  auto* stopped = engine.CreateObject("smoke")->AddComponent<eng::ParticleSystem>();
  playing->gameObject().AddComponent<PauseableParticleSystem>();
  stopped->gameObject().AddComponent<PauseableParticleSystem>();
  playing->Play();
  stopped->Stop();
  engine.Frame();
  manager->PauseAll();
  EXPECT_TRUE(playing->isPaused());
  // The pause must remember which systems were running. If the resume simply played each target,
  // the stopped smoke would start here.
  EXPECT_FALSE(stopped->isPlaying());
  manager->ResumeAll();
  EXPECT_TRUE(playing->isPlaying());
  EXPECT_FALSE(stopped->isPlaying()) << "a stopped system stays stopped";
}

TEST_F(PauseAdaptersTest, DynamicBodyGetsItsVelocitiesBackAndKinematicKeepsItsOwn) {
  auto* dynamicGo = engine.CreateObject("ball");
  auto* ball = dynamicGo->AddComponent<eng::Rigidbody2D>();
  // Without gravity nothing changes the ball's velocity before the pause, so the 3 and 30 set
  // below can be compared after the resume.
  ball->SetGravityScale(0);
  dynamicGo->AddComponent<PauseableRigidbody>();
  auto* kinematicGo = engine.CreateObject("platform");
  auto* platform = kinematicGo->AddComponent<eng::Rigidbody2D>();
  platform->SetBodyType(eng::RigidbodyType2D::Kinematic);
  // Switched off before the pause, so a resume that simply turned simulation on would be caught at
  // the end.
  platform->SetSimulated(false);
  kinematicGo->AddComponent<PauseableRigidbody>();
  engine.Frame();
  ball->SetVelocity({3, 0});
  ball->SetAngularVelocity(30);
  platform->SetVelocity({1, 0});

  manager->Pause(&game);
  // The body is taken out of the simulation, which is why its position is exactly the same after
  // ten frames.
  EXPECT_FALSE(ball->simulated());
  eng::Vec2 held = ball->position();
  engine.RunFrames(10);
  EXPECT_EQ(ball->position(), held);
  // Changed during the pause from 1 to 2: restoring the saved velocity, as is done for the dynamic
  // ball, would bring the 1 back.
  platform->SetVelocity({2, 0});
  manager->Resume(&game);

  EXPECT_TRUE(ball->simulated());
  EXPECT_NEAR(ball->velocity().x, 3, 1e-4f);
  EXPECT_NEAR(ball->angularVelocity(), 30, 1e-3f);
  EXPECT_FALSE(platform->simulated()) << "its own flag from before the pause";
  EXPECT_NEAR(platform->velocity().x, 2, 1e-4f) << "the saved velocity is not applied to a kinematic body";
}

// There is nothing to compare here. The test passes if starting, pausing, resuming and one more
// frame all get by without a target.
TEST_F(PauseAdaptersTest, AdaptersWithoutATargetDoNothing) {
  auto* go = engine.CreateObject("bare");
  go->AddComponent<PauseableAnimation>();
  go->AddComponent<PauseableAnimator>();
  go->AddComponent<PauseableParticleSystem>();
  go->AddComponent<PauseableRigidbody>();
  engine.Frame();
  manager->PauseAll();
  manager->ResumeAll();
  engine.Frame();
}

TEST_F(PauseAdaptersTest, AnimationConnectionPlaysWhileShownAndStopsWhenHidden) {
  using S = StateController::UIState;
  auto* statesGo = engine.CreateObject("states");
  // The controller is added while inactive, so its initial state is set before activation runs its
  // creation hook.
  statesGo->SetActive(false);
  auto* states = statesGo->AddComponent<StateController>();
  states->SetInitialState({S::MAIN_MENU, true});
  statesGo->SetActive(true);
  auto* go = engine.CreateObject("logo");
  auto* anim = MakeAnimation(*go);
  auto* connection = go->AddComponent<StateControllerForAnimation>();
  connection->_animation = anim;
  // The animation is tied to PAUSE alone, so the initial MAIN_MENU leaves it stopped.
  connection->states = {S::PAUSE};
  engine.Frame();
  EXPECT_FALSE(anim->isPlaying());
  // No frame runs between the state changes and the checks, so the connection has to react within
  // the calls themselves.
  states->ChangeState(S::PAUSE, false, true);
  EXPECT_TRUE(anim->IsPlaying("Idle")) << "the default clip";
  states->RemoveState(S::PAUSE);
  EXPECT_FALSE(anim->isPlaying());
}

}  // namespace
