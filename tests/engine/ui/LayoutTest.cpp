/*
 * Checks where layout groups put child rectangles and how content fitters resize their owner. Each
 * group test adds a layout component to the same 400 x 300 box, makes children under it and runs a
 * layout pass, either by forcing the canvases or by running a frame, before reading results.
 * Rectangles are compared in world units with y growing upwards, so rows are counted down from the
 * box's top at 690. The text test puts its fitter on a label of its own.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using eng::Rect;
using eng::Vec2;

namespace {

struct LayoutTest : test::UiFixture {
  eng::Canvas* canvas = nullptr;
  eng::RectTransform* box = nullptr;
  void SetUp() override {
    canvas = MakeCanvas("c");
    box = MakeRect(*canvas, "box", {0, 0}, {400, 300});  // world (760, 390) .. (1160, 690)
  }
  // Creates the children one after another under the box, and that order is the one in which the
  // groups place them. Their position is left at zero for the layout to replace.
  std::vector<eng::RectTransform*> Children(int n, Vec2 size) {
    std::vector<eng::RectTransform*> out;
    for (int i = 0; i < n; ++i) out.push_back(MakeRect(*box, "c" + std::to_string(i), {}, size));
    return out;
  }
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenInsidePaddingWithSpacing) {
  auto* group = box->gameObject().AddComponent<eng::HorizontalLayoutGroup>();
  // The first two values are the horizontal paddings and the last two the vertical ones.
  group->padding = {10, 10, 20, 20};
  group->spacing = 5;
  auto kids = Children(3, {50, 40});
  eng::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(kids[0]->worldRect(), (Rect{770, 630, 50, 40}));  // left 10, top 20
  // Two children and two gaps come before it: 2 * (50 + 5) = 110. Its lower edge is 690 - 20 - 40
  // = 630.
  EXPECT_EQ(kids[2]->worldRect(), (Rect{770 + 110, 630, 50, 40}));
  EXPECT_EQ(group->preferredSize(), (Vec2{10 + 50 * 3 + 5 * 2 + 10, 20 + 40 + 20}));

  group->childAlignment = eng::TextAnchor::MiddleCenter;
  group->reverseArrangement = true;
  eng::Canvas::ForceUpdateCanvases();
  // Padding leaves 380 of the width, and the children with their gaps take 160, so the centred
  // block starts at 880. Reversed, the last child stands there.
  float blockStart = 770 + (380 - 160) / 2.0f;
  EXPECT_EQ(kids[2]->worldRect(), (Rect{blockStart, 390 + 20 + (260 - 40) / 2.0f, 50, 40}));

  group->childControlWidth = true;
  group->childForceExpandWidth = true;
  kids[1]->gameObject().SetActive(false);  // inactive children take no place
  eng::Canvas::ForceUpdateCanvases();
  // Two active children share the inner width after one gap: (380 - 5) / 2 = 187.5 each.
  EXPECT_FLOAT_EQ(kids[0]->size().x, (380 - 5) / 2.0f);
}

TEST_F(LayoutTest, VerticalGroupWithFitterSizesScrollContentToItsRows) {
  auto* group = box->gameObject().AddComponent<eng::VerticalLayoutGroup>();
  group->spacing = 10;
  box->gameObject().AddComponent<eng::ContentSizeFitter>()->verticalFit = eng::FitMode::PreferredSize;
  auto kids = Children(4, {100, 50});
  kids[3]->gameObject().AddComponent<eng::LayoutElement>()->ignoreLayout = true;
  engine.Frame();
  // The fourth child counts for neither a row nor a gap, so the box shrinks from 300 to 170.
  EXPECT_FLOAT_EQ(box->size().y, 3 * 50 + 2 * 10);
  // Read after the frame, because the fitter has changed the box and the rows hang from its new
  // top.
  Rect top = box->worldRect();
  EXPECT_FLOAT_EQ(kids[0]->worldRect().yMax(), top.yMax());
  EXPECT_FLOAT_EQ(kids[1]->worldRect().yMax(), top.yMax() - 60);
  EXPECT_EQ(kids[3]->anchoredPosition(), (Vec2{})) << "ignored by the layout";
}

TEST_F(LayoutTest, TextFitterFollowsTheMeasuredText) {
  auto* t = MakeRect(*canvas, "label", {}, {10, 10});
  auto* text = t->gameObject().AddComponent<eng::Text>();
  text->fontSize = 20;
  t->gameObject().AddComponent<eng::ContentSizeFitter>()->horizontalFit = eng::FitMode::PreferredSize;
  text->SetText("ten chars!");
  // One frame has to measure the text and then fit the rectangle to it: ten characters at half of
  // 20 units give 100.
  engine.Frame();
  EXPECT_FLOAT_EQ(t->size().x, 100);
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
  auto* grid = box->gameObject().AddComponent<eng::GridLayoutGroup>();
  grid->cellSize = {92.5f, 120.25f};
  grid->spacing = {10, 10};
  // The 1 x 1 size is there to be overwritten by the grid's cell size.
  auto kids = Children(6, {1, 1});
  int cols = 0, rows = 0;
  grid->GridShape(6, cols, rows);
  EXPECT_EQ(cols, 4);  // four cells of 92.5 with three gaps of 10 fill 400 exactly
  EXPECT_EQ(rows, 2);
  eng::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(kids[0]->worldRect(), (Rect{760, 690 - 120.25f, 92.5f, 120.25f}));
  EXPECT_EQ(kids[3]->worldRect().x, 760 + 3 * 102.5f);
  // The fifth child opens the second row, one cell and one gap further down: 690 - 240.5 - 10 =
  // 439.5.
  EXPECT_EQ(kids[4]->worldRect(), (Rect{760, 690 - 2 * 120.25f - 10, 92.5f, 120.25f}));

  grid->constraint = eng::GridConstraint::FixedColumnCount;
  // A count of zero must not lead to a division by zero or an empty grid; six children go into one
  // column of six rows.
  grid->constraintCount = 0;  // read as 1
  grid->GridShape(6, cols, rows);
  EXPECT_EQ(cols, 1);
  EXPECT_EQ(rows, 6);
}

}  // namespace
