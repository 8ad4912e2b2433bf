/*
 * Drives groups of UI elements through a controller and a state handler and compares the order,
 * the delays and the final report with a written log. Each element logs its delay when it is told
 * to show or hide, so those lines appear inside the call; the group's own report follows when the
 * last element has finished. Elements start shown, which is why most cases hide first. Logs are
 * cleared between steps, so each comparison covers just the step before it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/support/FakeUiSettings.h"
#include "game/ui/animation/UIAnimationController.h"
#include "game/ui/animation/UIAnimationStateHandler.h"

namespace {

using Lines = std::vector<std::string>;

// Elements with 0.3 s shows and 0.2 s hides, recording the added delay each was given.
struct ControllerTest : ::testing::Test {
  test::FakeResources resources;
  test::FakeUiSettings ui{resources, 0.3f, 0.2f};
  eng::Engine engine;
  Lines log;

  // Makes a shown element whose log lines carry its name and its delay in hundredths of a second.
  // An element already in the wanted state logs nothing, since it raises no OnShow or OnHide.
  UIShowHideAnimation* Element(const std::string& name, eng::GameObject* parent) {
    auto* go = engine.CreateObject(name);
    if (parent) go->transform().SetParent(&parent->transform());
    auto* element = go->AddComponent<UIShowHideAnimation>();
    element->OnShow.Add([this, name](bool, float delay, AnimationTimingData*, AnimationEasingData*) {
      // Adding 0.5 before the cast rounds to the nearest hundredth; a delay stored as slightly
      // less than 0.15 still reads 15.
      log.push_back(name + " show " + std::to_string(static_cast<int>(delay * 100 + 0.5f)));
    });
    element->OnHide.Add([this, name](bool, float delay, AnimationTimingData*, AnimationEasingData*) {
      log.push_back(name + " hide " + std::to_string(static_cast<int>(delay * 100 + 0.5f)));
    });
    return element;
  }
  UIAnimationController* Controller(int elements, float stagger, bool showOnStart = false) {
    auto* go = engine.CreateObject("controller");
    auto* c = go->AddComponent<UIAnimationController>();
    // Set before the first frame, because the controller reads it when it starts.
    c->showOnStart = showOnStart;
    c->staggerTime = stagger;
    for (int i = 0; i < elements; ++i) c->uiAnimations.emplace_back(Element("e" + std::to_string(i), go));
    c->OnShown.Add([this] { log.push_back("all shown"); });
    c->OnHidden.Add([this] { log.push_back("all hidden"); });
    return c;
  }
};

TEST_F(ControllerTest, StaggersShowsInListOrderAndHidesInReverse) {
  UIAnimationController* c = Controller(4, 0.1f);
  c->hideDelay = 0.05f;
  engine.Frame();
  c->Hide(false);
  // The last element gets the hide delay alone and each one before it 0.1 s more: 0.05, 0.15,
  // 0.25, 0.35.
  EXPECT_EQ(log, (Lines{"e3 hide 5", "e2 hide 15", "e1 hide 25", "e0 hide 35"}));
  log.clear();
  engine.RunSeconds(0.5f);  // the last hide ends at 0.35 + 0.2
  EXPECT_TRUE(log.empty());
  engine.RunSeconds(0.1f);
  EXPECT_EQ(log, Lines{"all hidden"});
  EXPECT_FALSE(c->IsShown());
  EXPECT_TRUE(c->gameObject().activeSelf()) << "hideOnHidden is off";

  log.clear();
  c->Show(false);
  // The hide delay plays no part in a show, so the first element starts at 0.
  EXPECT_EQ(log, (Lines{"e0 show 0", "e1 show 10", "e2 show 20", "e3 show 30"}));
  log.clear();
  // The last show ends at 0.3 + 0.3 = 0.6 s.
  engine.RunSeconds(0.65f);
  EXPECT_EQ(log, Lines{"all shown"});
  EXPECT_TRUE(c->IsShown());
}

TEST_F(ControllerTest, ReportsInsideTheCallWhenEveryElementIsThereAndNeverWhenEmpty) {
  UIAnimationController* c = Controller(2, 0.1f);
  engine.Frame();
  c->Show(false);  // all shown already
  // Both elements report at once, and the controller still sends one report for the two, with no
  // element lines before it.
  EXPECT_EQ(log, Lines{"all shown"});

  UIAnimationController* empty = Controller(0, 0.1f);
  log.clear();
  empty->Show(true);
  empty->Hide(true);
  engine.RunSeconds(1);
  // The report is sent when an element finishes, so with no elements nothing triggers it, even on
  // instant calls.
  EXPECT_TRUE(log.empty());
}

TEST_F(ControllerTest, HideOnHiddenDeactivatesOnlyAfterTheLastReport) {
  UIAnimationController* c = Controller(2, 0.1f);
  c->hideOnHidden = true;
  bool activeWhenReported = false;
  // Starts as false, so the check below proves both that the report came and that the object was
  // still active then. Listeners can count on an active controller.
  c->OnHidden.Add([&] { activeWhenReported = c->gameObject().activeSelf(); });
  engine.Frame();
  c->Hide(false);
  // The second element in the list hides first and ends at 0.2 s; the first waits 0.1 s and ends
  // at 0.3 s.
  engine.RunSeconds(0.25f);  // the first element is done, the second not yet
  EXPECT_TRUE(c->gameObject().activeSelf());
  engine.RunSeconds(0.2f);
  EXPECT_TRUE(activeWhenReported);
  EXPECT_FALSE(c->gameObject().activeSelf());
}

TEST_F(ControllerTest, ShowOnStartHidesInstantlyThenShowsTweened) {
  UIAnimationController* c = Controller(2, 0, true);
  engine.Frame();
  EXPECT_FALSE(c->IsShown()) << "the tweened show is still running";
  // The instant hide also runs in reverse and reports before the show begins, all within the first
  // frame.
  EXPECT_EQ(log, (Lines{"e1 hide 0", "e0 hide 0", "all hidden", "e0 show 0", "e1 show 0"}));
  engine.RunSeconds(0.35f);
  EXPECT_EQ(log.back(), "all shown");
  EXPECT_TRUE(c->IsShown());
}

TEST_F(ControllerTest, AddedElementsCountAsDoneInTheirDirection) {
  UIAnimationController* c = Controller(1, 0);
  engine.Frame();
  // Hidden first so that e0 has a real show to play; otherwise it would report inside the call and
  // leave nothing to wait for.
  c->Hide(true);
  c->Show(false);  // e0 reports after 0.3 s
  UIShowHideAnimation* late = Element("late", nullptr);
  // This element was never told to show, so no report will come from it. Were it not counted as
  // done, the controller would wait for it forever.
  c->AddAnimation(late);  // shown: counted as a show already reported
  c->AddAnimation(late);  // listed already: nothing
  EXPECT_EQ(c->AnimationCount(), 2);
  log.clear();
  engine.RunSeconds(0.35f);
  EXPECT_EQ(log, Lines{"all shown"}) << "the controller waited for e0 only";

  c->RemoveAnimation(late);
  EXPECT_EQ(c->AnimationCount(), 1);
}

TEST_F(ControllerTest, StateHandlerBringsEachElementToItsStateAndReportsOnce) {
  auto* go = engine.CreateObject("handler");
  auto* handler = go->AddComponent<UIAnimationStateHandler>();
  // Leaves the first activation to the test, after all listeners are in place.
  handler->activateOnStart = false;
  handler->staggerTime = 0.1f;
  handler->uiAnimationStates = {{Element("a", go), ShowHideState::Hide},
                                {Element("b", go), ShowHideState::Show},
                                {Element("c", go), ShowHideState::Hide}};
  int activated = 0;
  handler->OnActivated.Add([&] { ++activated; });
  engine.Frame();
  handler->Activate(false);
  // The stagger goes by place in the list, not by the number of elements that move: c stands third
  // and waits 0.2 s although b is skipped.
  EXPECT_EQ(log, (Lines{"a hide 0", "c hide 20"})) << "b is shown already";
  engine.RunSeconds(0.3f);
  EXPECT_EQ(activated, 0);
  // c ends at 0.2 + 0.2 = 0.4 s; the checks at 0.3 s and 0.45 s lie on either side. b counts as
  // done from the start.
  engine.RunSeconds(0.15f);
  EXPECT_EQ(activated, 1);
  EXPECT_FALSE(handler->uiAnimationStates[2].showHideAnimation->IsShown());
  handler->RemoveAnimation(handler->uiAnimationStates[1]);
  EXPECT_EQ(handler->AnimationStatesCount(), 2);
}

}  // namespace
