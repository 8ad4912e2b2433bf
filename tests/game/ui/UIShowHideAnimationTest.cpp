#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/support/FakeResources.h"
#include "game/ui/UI.h"
#include "game/ui/UISettings.h"
#include "game/ui/UIShowHideAnimation.h"

namespace {

struct ShowHideTest : ::testing::Test {
  test::FakeResources resources;
  eng::Engine engine;
  AnimationTimingData* show = nullptr;
  AnimationTimingData* hide = nullptr;
  UIShowHideAnimation* element = nullptr;
  std::vector<std::string> events;

  void SetUp() override {
    auto& settings = resources.AddAsset<UISettings>("UISettings");
    show = &resources.AddAsset<AnimationTimingData>("show");
    show->_time = 0.3f;
    show->delay = 0.1f;
    hide = &resources.AddAsset<AnimationTimingData>("hide");
    hide->_time = 0.2f;
    settings.defaultTimingData = show;
    settings.defaultHideTimingData = hide;
    UI::SetSettings(nullptr);
    element = engine.CreateObject("panel")->AddComponent<UIShowHideAnimation>();
    element->OnShow.Add(
        [this](bool instant, float, AnimationTimingData*) { events.push_back(instant ? "show!" : "show"); });
    element->OnHide.Add(
        [this](bool instant, float, AnimationTimingData*) { events.push_back(instant ? "hide!" : "hide"); });
    element->OnShown.Add([this] { events.push_back("shown"); });
    element->OnHidden.Add([this] { events.push_back("hidden"); });
    element->OnAnimationStart.Add([this] { events.push_back("start"); });
    element->OnAnimationEnd.Add([this] { events.push_back("end"); });
    engine.Frame();
  }
  using Lines = std::vector<std::string>;
};

TEST_F(ShowHideTest, TweenedHideThenShowCompleteAfterTheirTimes) {
  EXPECT_EQ(element->GetTimingData(), show);  // the settings' default
  element->Hide(false, 0);
  EXPECT_FALSE(element->IsShown());
  EXPECT_TRUE(element->IsAnimating());
  EXPECT_EQ(events, (Lines{"hide", "start"}));
  engine.RunSeconds(0.25f);
  EXPECT_FALSE(element->gameObject().activeSelf());
  EXPECT_EQ(events, (Lines{"hide", "start", "hidden", "end"}));

  events.clear();
  element->Show(false, 0.5f);
  EXPECT_FALSE(element->gameObject().activeSelf());  // activated after the added delay
  engine.RunSeconds(0.55f);
  EXPECT_TRUE(element->gameObject().activeSelf());
  EXPECT_EQ(events, (Lines{"show", "start"}));
  engine.RunSeconds(0.4f);  // 0.5 + 0.3 + 0.1 in all
  EXPECT_EQ(events, (Lines{"show", "start", "shown", "end"}));
}

TEST_F(ShowHideTest, InstantAndRepeatedCallsCompleteAtOnce) {
  element->Show(true, 0);  // already shown: completes at once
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
  engine.RunSeconds(0.1f);
  element->Hide(false, 0);
  engine.RunSeconds(1.0f);
  EXPECT_EQ(events, (Lines{"show", "start", "hide", "start", "hidden", "end"}));
}

TEST_F(ShowHideTest, StartHiddenStartsInactiveWithoutReporting) {
  auto* go = engine.CreateObject("late");
  auto* late = go->AddComponent<UIShowHideAnimation>();
  late->startHidden = true;
  int hidden = 0;
  late->OnHidden.Add([&] { ++hidden; });
  engine.Frame();
  EXPECT_FALSE(late->IsShown());
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(hidden, 0);
}

}  // namespace
