/*
 * Follows one UI element through showing and hiding and checks the exact sequence of its events. A
 * tweened call raises show or hide and then start at once, and shown or hidden and then end when
 * its time is up; an instant call skips start and end. A later opposite call cancels whatever is
 * still pending. The probe motion stands in for real tweens and records what the element passes to
 * the motions on its own object.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/support/FakeUiSettings.h"
#include "game/ui/UI.h"
#include "game/ui/animation/UIAnimationComponent.h"
#include "game/ui/UISettings.h"
#include "game/ui/animation/UIShowHideAnimation.h"

namespace {

// Null means that nothing is recorded. It points at a local of the running test, so the fixture's
// destructor resets it.
std::vector<std::string>* g_plays = nullptr;

// A tween component that records what it was asked to play.
class ProbeMotion : public UIAnimationComponent {
  ENG_TYPE(ProbeMotion, UIAnimationComponent)
  std::string label = "probe";
  void SetCustomHideEasing(AnimationEasingData* easing) { _customHideEasingData = easing; }
  void PlayShowAnimation(const AnimationInfo& info) override { Record("show", info); }
  void PlayHideAnimation(const AnimationInfo& info) override { Record("hide", info); }
  // Writes label, direction, an exclamation mark for instant, and the easing's name or none, such
  // as "first show! showEase".
  void Record(const std::string& what, const AnimationInfo& info) {
    if (g_plays)
      g_plays->push_back(label + " " + what + (info.IsInstant() ? "!" : "") + " " +
                         (info.GetEasingData() ? info.GetEasingData()->name : "none"));
  }
};

struct ShowHideTest : ::testing::Test {
  test::FakeResources resources;
  // Shows take 0.3 s and hides 0.2 s. The last value delays the completion of a tweened show by
  // another 0.1 s; hides do not wait for it.
  test::FakeUiSettings ui{resources, 0.3f, 0.2f, 0.1f};
  eng::Engine engine;
  AnimationTimingData* show = &ui.show;
  UIShowHideAnimation* element = nullptr;
  std::vector<std::string> events;

  void SetUp() override {
    element = engine.CreateObject("panel")->AddComponent<UIShowHideAnimation>();
    element->OnShow.Add([this](bool instant, float, AnimationTimingData*, AnimationEasingData*) {
      events.push_back(instant ? "show!" : "show");
    });
    element->OnHide.Add([this](bool instant, float, AnimationTimingData*, AnimationEasingData*) {
      events.push_back(instant ? "hide!" : "hide");
    });
    element->OnShown.Add([this] { events.push_back("shown"); });
    element->OnHidden.Add([this] { events.push_back("hidden"); });
    element->OnAnimationStart.Add([this] { events.push_back("start"); });
    element->OnAnimationEnd.Add([this] { events.push_back("end"); });
    // The element starts in this frame, shown, and raises no event doing so; the tests begin with
    // an empty list.
    engine.Frame();
  }
  ~ShowHideTest() override { g_plays = nullptr; }
  using Lines = std::vector<std::string>;
};

TEST_F(ShowHideTest, TweenedHideThenShowCompleteAfterTheirTimes) {
  EXPECT_EQ(element->GetTimingData(), show);  // the settings' default
  element->Hide(false, 0);
  EXPECT_FALSE(element->IsShown());
  EXPECT_TRUE(element->IsAnimating());
  EXPECT_EQ(events, (Lines{"hide", "start"}));
  engine.RunSeconds(0.25f);
  // The hide takes 0.2 s, and its completion also deactivates the object.
  EXPECT_FALSE(element->gameObject().activeSelf());
  EXPECT_EQ(events, (Lines{"hide", "start", "hidden", "end"}));

  events.clear();
  element->Show(false, 0.5f);
  EXPECT_FALSE(element->gameObject().activeSelf());  // activated after the added delay
  engine.RunSeconds(0.55f);
  EXPECT_TRUE(element->gameObject().activeSelf());
  // The events came with the call, not after the added delay; the delay holds back the activation
  // and the motion.
  EXPECT_EQ(events, (Lines{"show", "start"}));
  engine.RunSeconds(0.4f);  // 0.5 + 0.3 + 0.1 in all
  EXPECT_EQ(events, (Lines{"show", "start", "shown", "end"}));
}

TEST_F(ShowHideTest, InstantAndRepeatedCallsCompleteAtOnce) {
  element->Show(true, 0);  // already shown: completes at once
  // There is no show event here, so motions and listeners of OnShow are left alone, while those
  // who wait for completion still get their answer.
  EXPECT_EQ(events, Lines{"shown"});
  events.clear();
  element->Hide(true, 0);
  EXPECT_EQ(events, (Lines{"hide!", "hidden"}));
  EXPECT_FALSE(element->gameObject().activeSelf());
  events.clear();
  element->Hide(false, 0);  // hidden already: deactivates again and reports again
  EXPECT_EQ(events, Lines{"hidden"});
  events.clear();
  element->Show(true, 0);
  EXPECT_EQ(events, (Lines{"show!", "shown"}));
  EXPECT_TRUE(element->gameObject().activeSelf());
}

TEST_F(ShowHideTest, OppositeCallCancelsThePendingCompletion) {
  element->Hide(true, 0);
  events.clear();
  element->Show(false, 0);
  // Well before the show would complete at 0.4 s. Its shown and end must not turn up later, during
  // the long run below.
  engine.RunSeconds(0.1f);
  element->Hide(false, 0);
  engine.RunSeconds(1.0f);
  EXPECT_EQ(events, (Lines{"show", "start", "hide", "start", "hidden", "end"}));
}

TEST_F(ShowHideTest, StartHiddenStartsInactiveWithoutReporting) {
  auto* go = engine.CreateObject("late");
  auto* late = go->AddComponent<UIShowHideAnimation>();
  // Set before the frame below, in which the element starts and reads it.
  late->startHidden = true;
  int hidden = 0;
  late->OnHidden.Add([&] { ++hidden; });
  engine.Frame();
  EXPECT_FALSE(late->IsShown());
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(hidden, 0);
}

TEST_F(ShowHideTest, WakeUpPreparesTheMotionsOfItsOwnObjectInComponentOrder) {
  Lines plays;
  g_plays = &plays;
  auto& custom = resources.AddAsset<AnimationEasingData>("customHide");
  auto* go = engine.CreateObject("card");
  // Inactive while it is put together, so the wake-up finds the motions added before and after the
  // element.
  go->SetActive(false);
  auto* first = go->AddComponent<ProbeMotion>();
  first->label = "first";
  auto* child = engine.CreateObject("child");
  child->transform().SetParent(&go->transform());
  child->AddComponent<ProbeMotion>()->label = "child";  // not on the element's object: never plays
  auto* element = go->AddComponent<UIShowHideAnimation>();
  auto* second = go->AddComponent<ProbeMotion>();
  second->label = "second";
  second->SetCustomHideEasing(&custom);
  go->SetActive(true);
  first->Prepare(element);  // preparing again does not subscribe twice
  auto& showEase = resources.AddAsset<AnimationEasingData>("showEase");
  // Set after the wake-up and still used by the show below: motions get the easing when they play,
  // not when they are prepared.
  element->SetEasingData(&showEase);

  element->Hide(false, 0);
  element->Show(true, 0);
  // The element's easing covers shows only, so the first motion hides with none. The second has a
  // hide easing of its own, which is used for hides but not for shows.
  EXPECT_EQ(plays, (Lines{"first hide none", "second hide customHide", "first show! showEase",
                          "second show! showEase"}));
  EXPECT_EQ(first->GetShowHideAnimation(), element);
}

TEST_F(ShowHideTest, HideDuringATweenedShowCancelsItsReports) {
  element->Hide(true, 0);
  events.clear();
  element->Show(false, 0.5f);
  EXPECT_FALSE(element->gameObject().activeSelf()) << "inactive until the added delay has passed";
  // Still inside the 0.5 s delay, so the object has not been activated when the hide comes. The
  // hide plays in full all the same.
  engine.RunSeconds(0.3f);
  element->Hide(false, 0);
  engine.RunSeconds(2.0f);
  EXPECT_EQ(events, (Lines{"show", "start", "hide", "start", "hidden", "end"}))
      << "no shown and no end for the cut show";
  EXPECT_FALSE(element->gameObject().activeSelf()) << "the delayed activation was cancelled too";
}

TEST_F(ShowHideTest, NextFrameCallsRunAtTheEndOfTheFrame) {
  element->Hide(true, 0);
  events.clear();
  element->ShowNextFrame(true, 0);
  // Waiting for the end of the frame needs an active object, so a hidden element is switched on
  // first and its show follows.
  EXPECT_TRUE(element->gameObject().activeSelf()) << "activated at once";
  EXPECT_TRUE(events.empty());
  engine.Frame();
  EXPECT_EQ(events, (Lines{"show!", "shown"}));
  events.clear();
  element->HideNextFrame(true, 0);
  EXPECT_TRUE(events.empty());
  engine.Frame();
  EXPECT_EQ(events, (Lines{"hide!", "hidden"}));
  events.clear();
  // The element is hidden already, so the call runs at once and merely reports again.
  element->HideNextFrame(true, 0);  // inactive: no frame to wait for
  EXPECT_EQ(events, Lines{"hidden"});
}

TEST_F(ShowHideTest, OffsetMovesTheStartAndTheElementUnlessAnimating) {
  auto* go = engine.CreateObject("slot");
  auto* rect = go->AddComponent<eng::RectTransform>();
  rect->SetAnchoredPosition({10, 20});
  auto* slot = go->AddComponent<UIShowHideAnimation>();
  // The element takes its start position from the rectangle in this frame.
  engine.Frame();
  EXPECT_EQ(slot->GetStartPosition(), eng::Vec2(10, 20));
  slot->SetOffset({5, 0});
  EXPECT_EQ(slot->GetStartPosition(), eng::Vec2(15, 20));
  EXPECT_EQ(rect->anchoredPosition(), eng::Vec2(15, 20));
  slot->Hide(false, 0);  // animating: only the start moves
  slot->SetOffset({0, -5});
  // A new offset replaces the old one instead of adding to it: 15 - 5 + 0 = 10 and 20 - 0 - 5 =
  // 15.
  EXPECT_EQ(slot->GetStartPosition(), eng::Vec2(10, 15));
  // The running motion owns the position, so the rectangle keeps its place until the motion is
  // over.
  EXPECT_EQ(rect->anchoredPosition(), eng::Vec2(15, 20));
  EXPECT_EQ(slot->currentOffset, eng::Vec2(0, -5));
  rect->SetAnchoredPosition({1, 2});
  slot->SetStartPositionToCurrentPosition();
  EXPECT_EQ(slot->GetStartPosition(), eng::Vec2(1, 2));
}

}  // namespace
