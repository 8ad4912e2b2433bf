/*
 * Checks scrolling of a tall column behind a masked view: by normalized position, by a finger drag
 * with inertia, and by the spring or stop at the ends. The content hangs from the view's top, so
 * its anchored y is the distance scrolled, from 0 at the top to 1400 - 400 = 1000 at the bottom.
 * The normalized position runs the other way, from 1 down to 0. Movement over time needs engine
 * frames, so those tests run a number of them before reading positions.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using eng::Vec2;

namespace {

// A 400 x 400 view over a 400 x 1400 column whose top starts at the view's top.
struct ScrollRectTest : test::UiFixture {
  eng::ScrollRect* scroll = nullptr;
  eng::RectTransform* content = nullptr;
  test::PressLog* row = nullptr;
  void SetUp() override {
    auto* canvas = MakeCanvas("c");
    auto* view = MakeImage(*canvas, "view", {0, 0}, {400, 400});
    view->gameObject().AddComponent<eng::RectMask>();
    scroll = view->gameObject().AddComponent<eng::ScrollRect>();
    // The width of 0 is added to the stretched anchors set next, so the content ends up as wide as
    // the view.
    content = MakeRect(*view, "content", {}, {0, 1400});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    // The row's centre ends up 100 below the view's top at 200, so it lies at y = 100 on the
    // canvas, where the drag test presses.
    row = MakeImage(*content, "row", {0, -100}, {400, 100})->gameObject().AddComponent<test::PressLog>();
    row->label = "row";
    row->GetComponent<eng::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});  // 100 below the top
    scroll->content = content;
    scroll->horizontal = false;
  }
};

TEST_F(ScrollRectTest, NormalizedPositionReadsAndMovesTheContent) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // the top is shown
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1000);
  scroll->SetVerticalNormalizedPosition(0.5f);
  // Normalized position is 1 - y / 1000, so 0.5 corresponds to 500.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 500);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, DragScrollsTakesThePressAndKeepsGoingWithInertia) {
  Vec2 start{0, 100};  // on the row
  std::vector<Vec2> path;
  // Six steps of 20 units upwards make 120 in all, well past the drag threshold.
  for (int i = 1; i <= 6; ++i) path.push_back(start + Vec2{0, 20.0f * i});
  Gesture(start, path);
  // The row handles presses but no drags, so the scroll view above it can take the drag over. The
  // row still gets its release, without a click.
  EXPECT_EQ(lines, (std::vector<std::string>{"row.down", "row.up"})) << "the drag took the press: no click";
  float afterRelease = content->anchoredPosition().y;
  EXPECT_NEAR(afterRelease, 120 - 10, 25) << "content follows the finger (past the 10-pixel threshold)";
  EXPECT_GT(scroll->velocity().y, 0);
  engine.RunFrames(10);
  float coasted = content->anchoredPosition().y;
  EXPECT_GT(coasted, afterRelease);
  Vec2 v = scroll->velocity();
  // Long enough for the speed to reach exactly 0 and not just a small remainder.
  engine.RunFrames(300);
  EXPECT_LT(scroll->velocity().y, v.y);
  EXPECT_EQ(scroll->velocity().y, 0) << "inertia dies out";
}

TEST_F(ScrollRectTest, ElasticPullsBackAndClampedNeverLeaves) {
  // A negative y leaves a gap of 200 above the content, which the default movement closes within
  // 120 frames.
  content->SetAnchoredPosition({0, -200});  // dragged below the top
  engine.RunFrames(120);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

  scroll->movementType = eng::ScrollMovement::Clamped;
  // At this speed the content would run far past its end in 120 frames, so stopping at exactly
  // 1000 shows the clamp.
  scroll->SetVelocity({0, 5000});
  engine.RunFrames(120);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1000);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ValueChangedReportsTheNormalizedPosition) {
  std::vector<float> seen;
  scroll->onValueChanged.Add([&](Vec2 p) { seen.push_back(p.y); });
  scroll->SetVerticalNormalizedPosition(0.25f);
  ASSERT_FALSE(seen.empty());
  // Takes the last report, so the test holds even if one change is announced more than once.
  EXPECT_FLOAT_EQ(seen.back(), 0.25f);
}

}  // namespace
