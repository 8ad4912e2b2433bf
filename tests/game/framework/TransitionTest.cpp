/*
 * Checks two kinds of transition. The cover's ratio runs from 1, fully revealed, to 0, fully
 * covered, and a reversed request continues from the ratio reached so far, with an event raised
 * when an end is reached. The animator-driven one is watched for a self-running cycle that depends
 * on the build.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/TransitionCover.h"
#include "game/framework/TransitionWithAnimator.h"

namespace {

struct TransitionTest : ::testing::Test {
  eng::Engine engine;
};

TEST_F(TransitionTest, ACoverCancelledHalfwayRevealsFromWhereItWasAndRaisesOnlyOnHidden) {
  eng::GameObject* go = engine.CreateObject("Cover");
  // The layer is assigned while the object is inactive, so the cover is activated with it in
  // place.
  go->SetActive(false);
  auto* sprite = go->AddComponent<eng::SpriteRenderer>();
  auto* layer = go->AddComponent<TransitionLayer>();
  auto* cover = go->AddComponent<TransitionCover>();
  cover->_layer.Reset(layer);
  go->SetActive(true);
  EXPECT_EQ(layer->Ratio(), 1.0f) << "revealed before any request";
  EXPECT_EQ(sprite->color.a, 0.0f);
  int shown = 0, hidden = 0;
  cover->onShown.Add([&] { ++shown; });
  cover->onHidden.Add([&] { ++hidden; });

  cover->Show();
  engine.RunSeconds(0.2f);  // half of animationTime
  const float halfway = layer->Ratio();
  EXPECT_GT(halfway, 0.2f);
  EXPECT_LT(halfway, 0.8f);
  EXPECT_NEAR(sprite->color.a, 1 - halfway, 1e-4f);
  cover->Hide();
  engine.Frame();
  EXPECT_GE(layer->Ratio(), halfway) << "the reveal starts from the halfway ratio";
  engine.RunSeconds(0.5f);
  EXPECT_EQ(layer->Ratio(), 1.0f);
  // The cover was cancelled before it reached 0, so the shown event must not have been raised.
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(cover->IsVisible());

  cover->Show();
  engine.RunSeconds(0.5f);
  EXPECT_EQ(layer->Ratio(), 0.0f);
  EXPECT_EQ(shown, 1);
}

TEST_F(TransitionTest, TheAnimatorTransitionsTestCycleRunsInDebugBuildsOnly) {
  eng::GameObject* go = engine.CreateObject("Animated");
  auto* transition = go->AddComponent<TransitionWithAnimator>();
  int changes = 0;
  bool was = transition->IsVisible();
  for (int i = 0; i < 150; ++i) {
    engine.Frame();
    // Counts a flip of visibility and then follows it, so a steady state adds nothing.
    if (transition->IsVisible() != was) ++changes, was = !was;
  }
  EXPECT_EQ(changes > 0, TransitionWithAnimator::RunsTestCycle());
#ifdef NDEBUG
  EXPECT_EQ(changes, 0);
#endif
}

}  // namespace
