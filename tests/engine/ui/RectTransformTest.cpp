#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using eng::Rect;
using eng::RectTransform;
using eng::Vec2;

namespace {

struct RectTransformTest : test::UiFixture {
  RectTransform* parent = nullptr;
  void SetUp() override {
    // A 400 x 200 parent with its pivot at the bottom left, at world (100, 50).
    parent = engine.CreateObject("parent")->AddComponent<RectTransform>();
    parent->SetPivot({0, 0});
    parent->SetSizeDelta({400, 200});
    parent->SetAnchoredPosition({100, 50});
  }
  RectTransform* Child() {
    auto* go = engine.CreateObject("child");
    go->transform().SetParent(&parent->transform(), false);
    return go->AddComponent<RectTransform>();
  }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndCorners) {
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect rect;
    Vec2 worldBottomLeft;
  };
  const Case cases[] = {
      // centred point anchors: size = sizeDelta, placed from the parent's centre
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {-50, -20, 100, 40}, {250, 130}},
      // stretched over the parent with a 10-unit inset on each side
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90, 380, 180}, {110, 60}},
      // top-right anchor, pivot at the top right, pulled in by (-5, -5)
      {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 30}, {-50, -30, 50, 30}, {445, 215}},
      // stretched horizontally, bottom-anchored, pivot at the bottom middle
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 20}, {-200, 0, 400, 20}, {100, 58}},
  };
  for (const Case& c : cases) {
    RectTransform* rt = Child();
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.anchored);
    rt->SetSizeDelta(c.sizeDelta);
    EXPECT_EQ(rt->rect(), c.rect) << c.anchorMin.x << "," << c.anchorMax.x;
    Vec2 corners[4];
    rt->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], c.worldBottomLeft);
    EXPECT_EQ(corners[2], c.worldBottomLeft + Vec2(c.rect.width, c.rect.height));
  }
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionAndStretch) {
  RectTransform* rt = Child();
  rt->SetAnchors({1, 0}, {1, 1});  // the right edge, full height
  rt->SetPivot({1, 0.5f});
  rt->SetSizeDelta({40, 0});
  rt->SetAnchoredPosition({-10, 0});
  parent->SetSizeDelta({600, 300});
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{-10, 0}));
  EXPECT_EQ(rt->size(), (Vec2{40, 300}));
  EXPECT_EQ(rt->transform().position2(), (Vec2{100 + 590, 50 + 150}));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  RectTransform* rt = Child();
  rt->SetAnchoredPosition({10, 20});
  rt->transform().SetPosition(rt->transform().position2() + Vec2{5, -5});  // a tween of the world position
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{15, 15}));
  parent->SetSizeDelta({500, 200});  // and the moved value is what a resize keeps
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{15, 15}));
  EXPECT_EQ(rt->transform().localPosition().xy(), (Vec2{250 + 15, 100 + 15}));
}

TEST_F(RectTransformTest, RotationAndScaleComeFromTheTransform) {
  RectTransform* rt = Child();
  rt->SetSizeDelta({100, 50});
  rt->transform().SetLocalRotation(90);
  rt->transform().SetLocalScale({2, 2});
  Vec2 c[4];
  rt->GetWorldCorners(c);
  Vec2 centre{300, 150};
  EXPECT_NEAR(c[0].x, centre.x + 50, 1e-3);  // bottom left (-50, -25) x2, turned a quarter
  EXPECT_NEAR(c[0].y, centre.y - 100, 1e-3);
}

TEST_F(RectTransformTest, ClonesKeepTheirLayout) {
  RectTransform* rt = Child();
  rt->SetAnchors({0, 1}, {0, 1});
  rt->SetAnchoredPosition({30, -40});
  rt->SetSizeDelta({60, 20});
  auto* copy = eng::Instantiate(rt->gameObject(), &parent->transform());
  auto* crt = copy->GetComponent<RectTransform>();
  EXPECT_EQ(crt->anchoredPosition(), (Vec2{30, -40}));
  EXPECT_EQ(crt->worldRect(), rt->worldRect());
}

}  // namespace
