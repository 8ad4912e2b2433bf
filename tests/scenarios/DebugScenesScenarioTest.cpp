// The test scene of the trail grid and the sorting-order example, from content: 30 x 60 trails laid
// out around the origin and moved up after a moment; the example's order counts up once a second
// with its badge kept above it; the keyboard-driven ball beside them rolls, jumps and reloads the
// scene. Releasing R in the test arena starts it afresh. The frames are saved under the build
// folder's screenshots/debug/.
#include <gtest/gtest.h>

#include "engine/input/InputEvent.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/MovementTest.h"
#include "game/framework/PatternTest.h"
#include "game/world/effects/LayerSortingOrder.h"
#include "scenarios/ModesSceneFixture.h"

namespace {

struct DebugScenes : test::ModesSceneFixture {
  DebugScenes() : ModesSceneFixture("brumlo-debug-scenes", "debug") {}
};

TEST_F(DebugScenes, ThePatternsSceneLaysItsGridMovesItAndCountsTheSortingOrderUp) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Patterns"));
  engine.Frame();
  auto* pattern = eng::FindObjectOfType<PatternTest>();
  ASSERT_NE(pattern, nullptr);
  ASSERT_EQ(pattern->allTrail().size(), 1800u);
  const PointTrail* first = pattern->allTrail().front().Get();
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->transform().position2().x, -6.0f, 1e-4f);
  EXPECT_NEAR(first->transform().position2().y, -12.0f, 1e-4f);
  engine.RunSeconds(0.4f);
  EXPECT_NEAR(first->transform().position2().y, -11.0f, 1e-4f) << "moved up once";

  eng::GameObject* example = eng::GameObject::Find("SortingExample");
  ASSERT_NE(example, nullptr);
  eng::Transform* badge = example->transform().Find("Badge");
  ASSERT_NE(badge, nullptr);
  engine.RunSeconds(1.3f);  // 1.7 s since the load
  EXPECT_EQ(example->GetComponent<LayerSortingOrder>()->sortingOrder, 2);
  EXPECT_EQ(badge->gameObject().GetComponent<eng::SpriteRenderer>()->sortingOrder, 3);
  engine.Frame();
  Shot("patterns");
}

// The ball of the movement example after the keys were held for `frames` frames from a settled start.
struct HeldKeys {
  const char* what;
  std::vector<eng::KeyCode> keys;
  // Its horizontal speed then: pushed up to the limit of 10, which the last push may pass by
  // what one frame of the force adds.
  float minVx, maxVx;
  bool rises;          // it left the floor
};

TEST_F(DebugScenes, ThePatternsScenesBallFollowsTheKeysUnderItsSpeedLimit) {
  const HeldKeys cases[] = {
      {"right arrow", {eng::KeyCode::RightArrow}, 8.5f, 13.5f, false},
      {"D", {eng::KeyCode::D}, 8.5f, 13.5f, false},
      {"left arrow", {eng::KeyCode::LeftArrow}, -13.5f, -8.5f, false},
      {"A", {eng::KeyCode::A}, -13.5f, -8.5f, false},
      // Both ways at once: each force under its own limit, so they cancel.
      {"left and right", {eng::KeyCode::A, eng::KeyCode::RightArrow}, -0.5f, 0.5f, false},
      {"W (jump)", {eng::KeyCode::W}, -0.5f, 0.5f, true},
      {"nothing", {}, -0.5f, 0.5f, false},
  };
  for (const HeldKeys& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Patterns"));
    engine.RunSeconds(0.5f);  // the ball settles on its floor
    auto* mover = eng::FindObjectOfType<MovementTest>();
    ASSERT_NE(mover, nullptr);
    eng::Rigidbody2D* ball = mover->_rigidbody.Get();
    ASSERT_NE(ball, nullptr);
    const float restY = ball->position().y;
    EXPECT_NEAR(ball->velocity().x, 0, 0.05f);
    eng::ScriptedInput script;
    for (eng::KeyCode key : c.keys) script.AddKey(0, key, true).AddKey(18, key, false);
    input.Play(script);
    float highest = restY;
    for (int i = 0; i < 18; ++i) {
      engine.Frame();
      highest = std::max(highest, ball->position().y);
    }
    EXPECT_GE(ball->velocity().x, c.minVx);
    EXPECT_LE(ball->velocity().x, c.maxVx);
    EXPECT_EQ(highest > restY + 0.5f, c.rises) << "highest " << highest << " from " << restY;
  }
  Shot("patterns_movement");
}

TEST_F(DebugScenes, RInThePatternsSceneLoadsItAgain) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Patterns"));
  engine.RunSeconds(0.3f);
  eng::Ref<PatternTest> before(eng::FindObjectOfType<PatternTest>());
  ASSERT_TRUE(before);
  eng::ScriptedInput script;
  script.AddKey(0, eng::KeyCode::R, true).AddKey(1, eng::KeyCode::R, false);
  input.Play(script);
  engine.RunFrames(3);
  EXPECT_FALSE(before) << "the old scene is gone";
  ASSERT_NE(eng::SceneManager::activeScene(), nullptr);
  EXPECT_EQ(eng::SceneManager::activeScene()->name(), "Patterns");
  EXPECT_NE(eng::FindObjectOfType<MovementTest>(), nullptr);
}

TEST_F(DebugScenes, ReleasingRStartsTheTestArenaAfresh) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
  engine.RunSeconds(1);
  ASSERT_NE(PlayerController::script(), nullptr);
  const eng::Ref<Player> before(PlayerController::script()->GetPlayer());
  ASSERT_TRUE(before);
  before->thisRigidbody->SetPosition({3, 2});
  input.Push(eng::InputEvent::Key(true, eng::KeyCode::R));
  engine.RunFrames(3);
  EXPECT_TRUE(before) << "holding R does nothing";
  input.Push(eng::InputEvent::Key(false, eng::KeyCode::R));
  engine.RunFrames(2);
  EXPECT_FALSE(before) << "the old arena is gone";
  ASSERT_NE(eng::SceneManager::activeScene(), nullptr);
  EXPECT_EQ(eng::SceneManager::activeScene()->name(), "Arena");
  ASSERT_NE(PlayerController::script(), nullptr);
  Player* player = PlayerController::script()->GetPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_GT(eng::Vec2::Distance(player->transform().position2(), {3, 2}), 1) << "a new fighter at its start";
}

}  // namespace
