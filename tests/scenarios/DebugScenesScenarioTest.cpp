// The test scene of the trail grid and the sorting-order example, from content: 30 x 60 trails laid
// out around the origin and moved up after a moment; the example's order counts up once a second
// with its badge kept above it; releasing R starts the scene afresh. The frame is saved under the
// build folder's screenshots/debug/.
#include <gtest/gtest.h>

#include "engine/input/InputEvent.h"
#include "engine/render/SpriteRenderer.h"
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

TEST_F(DebugScenes, ReleasingRStartsThePatternsSceneAfresh) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Patterns"));
  engine.RunSeconds(1.7f);
  const eng::Ref<PatternTest> before(eng::FindObjectOfType<PatternTest>());
  ASSERT_TRUE(before);
  EXPECT_EQ(eng::GameObject::Find("SortingExample")->GetComponent<LayerSortingOrder>()->sortingOrder, 2);
  input.Push(eng::InputEvent::Key(true, eng::KeyCode::R));
  engine.RunFrames(3);
  EXPECT_TRUE(before) << "holding R does nothing";
  input.Push(eng::InputEvent::Key(false, eng::KeyCode::R));
  engine.RunFrames(2);
  EXPECT_FALSE(before) << "the old scene is gone";
  EXPECT_EQ(eng::SceneManager::activeScene()->name(), "Patterns");
  auto* pattern = eng::FindObjectOfType<PatternTest>();
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(pattern->allTrail().size(), 1800u);
  EXPECT_EQ(eng::GameObject::Find("SortingExample")->GetComponent<LayerSortingOrder>()->sortingOrder, 0)
      << "its clocks start again";
}

}  // namespace
