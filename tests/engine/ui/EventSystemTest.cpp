#include <gtest/gtest.h>

#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using eng::TouchPhase;
using eng::Vec2;
using Lines = std::vector<std::string>;

namespace {

struct EventSystemTest : test::UiFixture {};

// Destroys its target at once when pressed (as the few places needing an immediate destroy do).
class DestroyOnPress : public eng::Component, public eng::IPointerDownHandler {
  ENG_TYPE(DestroyOnPress, eng::Component)
  eng::Ref<eng::GameObject> target;
  void OnPointerDown(eng::PointerEventData&) override {
    if (eng::GameObject* go = target.Get()) eng::DestroyImmediate(go);
  }
};

TEST_F(EventSystemTest, TapGoesToTheTopmostByLayerOrderAndTree) {
  // Four overlapping buttons: tree order, then sorting order, then layer value decide.
  auto* low = MakeCanvas("low", 5);
  auto* high = MakeCanvas("high", 2, "UI");  // a higher layer beats a higher order
  auto* mid = MakeCanvas("mid", 7);
  MakeButton(*low, "a", {0, 0}, {200, 200});
  MakeButton(*low, "b", {0, 0}, {200, 200});  // later in the tree: above a
  MakeButton(*mid, "c", {0, 0}, {200, 200});
  auto* d = MakeButton(*high, "d", {50, 0}, {100, 200});

  Gesture({60, 0}, {});
  EXPECT_EQ(lines, (Lines{"d.down", "d.up", "d.click"}));
  lines.clear();
  Gesture({-60, 0}, {});  // outside d: the highest order on Default wins
  EXPECT_EQ(lines, (Lines{"c.down", "c.up", "c.click"}));
  lines.clear();
  mid->SetEnabled(false);  // its graphics neither draw nor take hits
  d->gameObject().SetActive(false);
  Gesture({60, 0}, {});
  EXPECT_EQ(lines, (Lines{"b.down", "b.up", "b.click"}));
}

TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverThePressedElement) {
  auto* canvas = MakeCanvas("c");
  MakeButton(*canvas, "a", {-300, 0}, {200, 200});
  MakeButton(*canvas, "b", {300, 0}, {200, 200});
  ui.events().dragThreshold = 1e6f;  // no drag takes the press away here

  Gesture({-300, 0}, {{300, 0}});  // pressed on a, released over b
  EXPECT_EQ(lines, (Lines{"a.down", "a.up"}));
  lines.clear();
  Gesture({-300, 0}, {{300, 0}, {-290, 10}});  // wandered off and came back
  EXPECT_EQ(lines, (Lines{"a.down", "a.up", "a.click"}));
  lines.clear();
  Finger(1, TouchPhase::Began, {-300, 0});
  engine.Frame();
  Finger(1, TouchPhase::Canceled, {-300, 0});
  engine.Frame();
  EXPECT_EQ(lines, (Lines{"a.down", "a.up"})) << "a canceled finger never clicks";
}

TEST_F(EventSystemTest, ClickReachesTheHandlerAboveTheHitGraphic) {
  auto* canvas = MakeCanvas("c");
  auto* button = MakeImage(*canvas, "button", {0, 0}, {300, 100});
  auto* clicks = button->gameObject().AddComponent<test::ClickOnly>();
  auto* label = MakeRect(*button, "label", {0, 0}, {280, 80})->gameObject().AddComponent<eng::Text>();
  label->SetText("Play");
  Gesture({0, 0}, {});
  EXPECT_EQ(clicks->clicks, 1);
}

TEST_F(EventSystemTest, HitRulesTransparentRaycastTargetMaskAndBlockingSwitch) {
  auto* canvas = MakeCanvas("c");
  auto* below = MakeButton(*canvas, "below", {0, 0}, {400, 400});
  (void)below;
  auto* zone = MakeImage(*canvas, "zone", {0, 0}, {400, 400});
  zone->SetColor(eng::Color::Clear());  // invisible, still takes touches
  Gesture({0, 0}, {});
  EXPECT_EQ(lines, Lines{}) << "the transparent zone above blocks";
  zone->raycastTarget = false;
  Gesture({0, 0}, {});
  EXPECT_EQ(lines, (Lines{"below.down", "below.up", "below.click"}));
  lines.clear();

  // An overlay above with its raycaster switched off lets touches through.
  auto* overlay = MakeCanvas("overlay", 100);
  auto* raycaster = overlay->gameObject().AddComponent<eng::CanvasRaycaster>();
  MakeButton(*overlay, "top", {0, 0}, {400, 400});
  Gesture({0, 0}, {});
  EXPECT_EQ(lines, (Lines{"top.down", "top.up", "top.click"}));
  lines.clear();
  raycaster->SetEnabled(false);
  Gesture({0, 0}, {});
  EXPECT_EQ(lines, (Lines{"below.down", "below.up", "below.click"}));
  lines.clear();

  // A mask hides the part of a child outside it from hits.
  auto* masked = MakeCanvas("masked", 200);
  auto* mask = MakeRect(*masked, "mask", {0, 0}, {100, 100});
  mask->gameObject().AddComponent<eng::RectMask>();
  MakeButton(*mask, "inner", {0, 0}, {400, 400});
  Gesture({150, 0}, {});
  EXPECT_EQ(lines, (Lines{"below.down", "below.up", "below.click"}));
  lines.clear();
  Gesture({10, 0}, {});
  EXPECT_EQ(lines, (Lines{"inner.down", "inner.up", "inner.click"}));
  lines.clear();

  // Scaled to nothing (an overlay about to scale in): not hit.
  masked->transform().SetLocalScale({0, 0});
  EXPECT_TRUE(ui.events().RaycastAll(Screen({10, 0})).size() >= 1);
  for (auto& hit : ui.events().RaycastAll(Screen({10, 0}))) EXPECT_NE(hit.gameObject->name, "inner");
}

TEST_F(EventSystemTest, DragEventsAndDragTakesThePressAway) {
  auto* canvas = MakeCanvas("c");
  auto* panel = MakeButton(*canvas, "panel", {0, 0}, {800, 800});
  MakeButton(*panel, "child", {0, 0}, {100, 100});
  // child's own drag handler is the PointerLog: it takes the drag itself.
  Gesture({0, 0}, {{5, 0}, {30, 0}, {30, 0}, {60, 0}});
  EXPECT_EQ(lines,
            (Lines{"child.down", "child.begindrag", "child.drag", "child.drag", "child.up", "child.enddrag"}))
      << "below the threshold no drag; a frame without movement sends no drag";
}

TEST_F(EventSystemTest, TwoFingersPressTwoElementsAtOnce) {
  auto* canvas = MakeCanvas("c");
  MakeButton(*canvas, "left", {-500, 0}, {200, 200});
  MakeButton(*canvas, "right", {500, 0}, {200, 200});
  Finger(1, TouchPhase::Began, {-500, 0});
  Finger(2, TouchPhase::Began, {500, 0});
  engine.Frame();
  Finger(2, TouchPhase::Ended, {500, 0});
  engine.Frame();
  Finger(1, TouchPhase::Ended, {-500, 0});
  engine.Frame();
  EXPECT_EQ(lines, (Lines{"left.down", "right.down", "right.up", "right.click", "left.up", "left.click"}));
  EXPECT_EQ(ui.events().GetPointer(1), nullptr);
}

TEST_F(EventSystemTest, HandlerDestroyingItsObjectMidGesture) {
  auto* canvas = MakeCanvas("c");
  auto* b = MakeButton(*canvas, "b", {0, 0}, {200, 200});
  Finger(1, TouchPhase::Began, {0, 0});
  engine.Frame();
  eng::Destroy(&b->gameObject());
  engine.Frame();
  Finger(1, TouchPhase::Ended, {0, 0});
  engine.Frame();
  EXPECT_EQ(lines, (Lines{"b.down"}));
}

// The UI is gathered once for all of a frame's fingers; what a handler destroys for one finger is
// passed over for the next, which reaches what lies below it.
TEST_F(EventSystemTest, FingersOfOneFrameNeverReachWhatAnEarlierFingersHandlerDestroyed) {
  auto* canvas = MakeCanvas("c");
  MakeButton(*canvas, "below", {500, 0}, {200, 200});
  auto* above = MakeButton(*canvas, "above", {500, 0}, {200, 200});
  auto* trigger = MakeImage(*canvas, "trigger", {-500, 0}, {200, 200});
  trigger->gameObject().AddComponent<DestroyOnPress>()->target = &above->gameObject();
  Finger(1, TouchPhase::Began, {-500, 0});
  Finger(2, TouchPhase::Began, {500, 0});
  engine.Frame();
  EXPECT_EQ(lines, (Lines{"below.down"}));
}

}  // namespace
