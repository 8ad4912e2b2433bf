/*
 * Checks how long a show or hide animation waits and runs, and where an element finds its timing
 * and easing. A timing record gives a time and a delay; an animation info cuts one window out of
 * that time, mirrors it when hiding with flip, and hands the delay and the easing to a tween. The
 * later tests ask an element that has no records of its own, which then reads the shared UI
 * settings found through the resources. Those settings are static state, so the fixture clears
 * them around its tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/support/FakeResources.h"
#include "game/ui/animation/AnimationInfo.h"
#include "game/ui/UI.h"
#include "game/ui/UISettings.h"
#include "game/ui/animation/UIShowHideAnimation.h"

namespace {

TEST(AnimationTimingData, RandomTimingDrawsAnewOnEveryReadWithinItsRange) {
  // The fixed seed makes the 50 draws the same on each run, so a failure can be repeated.
  eng::Random::InitState(7);
  AnimationTimingData timing;
  timing._randomTime = true;
  // The delay is added to a fresh draw, so the sums lie between 0.2 + 0.5 = 0.7 and 0.6 + 0.5 =
  // 1.1.
  timing._randomTimeRange = {0.2f, 0.6f};
  timing.delay = 0.5f;
  float first = timing.time();
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    float t = timing.time();
    EXPECT_GE(t, 0.2f);
    EXPECT_LE(t, 0.6f);
    // One draw that differs from the first is enough. If the time were drawn once and kept, this
    // would stay false for the whole loop.
    differs = differs || t != first;
    float sum = timing.GetTimePlusDelay();
    EXPECT_GE(sum, 0.7f);
    EXPECT_LE(sum, 1.1f);
  }
  EXPECT_TRUE(differs);
}

// With t = 1 s and d = 0.2 s.
TEST(AnimationInfo, WindowGivesDelayAndLength) {
  AnimationTimingData timing;
  timing._time = 1;
  timing.delay = 0.2f;
  // The added time goes on top of the delay: 0.2 + 0.3 = 0.5 in the second row. Hiding with flip
  // mirrors the window, so 0..0.5 is played as 0.5..1 and waits 0.2 + 0.5 * 1 = 0.7 s. Instant
  // drops everything, even the 0.4 s added in the last row.
  struct Case {
    eng::Vec2 window;
    bool flip, instant, hide;
    float added;
    float delay, length;
  } cases[] = {
      {{0, 1}, false, false, false, 0, 0.2f, 1},       // the whole window, show
      {{0, 1}, false, false, true, 0.3f, 0.5f, 1},     // hide without flip: the same window
      {{0, 0.5f}, true, false, false, 0, 0.2f, 0.5f},  // first half shows first
      {{0, 0.5f}, true, false, true, 0, 0.7f, 0.5f},   // ... and hides last
      {{0.5f, 1}, true, false, false, 0, 0.7f, 0.5f}, {{0.5f, 1}, true, false, true, 0, 0.2f, 0.5f},
      {{0.5f, 1}, true, true, true, 0.4f, 0, 0},  // instant: nothing to wait, nothing to run
  };
  for (const Case& c : cases) {
    AnimationInfo info(&timing, nullptr, c.window, c.flip, c.instant, c.hide, c.added);
    SCOPED_TRACE(testing::Message() << "window " << c.window.x << ".." << c.window.y << " hide " << c.hide);
    EXPECT_FLOAT_EQ(info.GetDelay(), c.delay);
    EXPECT_FLOAT_EQ(info.GetAnimationTime(), c.length);
  }
  AnimationInfo none(nullptr, nullptr, {0, 1}, true, false, true, 0.25f);
  EXPECT_FLOAT_EQ(none.GetDelay(), 0.25f) << "a missing timing counts as no time";
  EXPECT_FLOAT_EQ(none.GetAnimationTime(), 0);
}

TEST(AnimationInfo, SetupTweenGivesDelayAndEasingOrCurve) {
  eng::Engine engine;
  AnimationTimingData timing;
  timing._time = 1;
  timing.delay = 0.5f;
  AnimationEasingData linear;
  linear.ease = eng::Ease::Linear;
  AnimationEasingData curve;
  curve.useAnimationCurve = true;
  // The curve ends at 0.5, so a tween to 10 that follows it gets no further than 5.
  curve.animationCurve = eng::AnimationCurve::Linear(0, 0, 1, 0.5f);  // never past half way

  float a = 0, b = 0;
  eng::Tween ta = eng::Tweens::To([&] { return a; }, [&](float v) { a = v; }, 10, 1);
  eng::Tween tb = eng::Tweens::To([&] { return b; }, [&](float v) { b = v; }, 10, 1);
  eng::LogCapture log;
  // The infos are temporaries that are gone after their statement, while the tweens run on. The
  // timing and easing records are locals that last until the end of the test.
  AnimationInfo(&timing, &linear, {0, 1}, false, false, false, 0).SetupTween(ta, true);
  AnimationInfo(&timing, &curve, {0, 1}, false, false, false, 0).SetupTween(tb, false);
  EXPECT_TRUE(log.ContainsPart("Setting up tween, delay is: 0.5"));
  // The 0.5 s delay leaves 0.5 s of running time in a 1 s tween. Linear easing gives 10 * 0.5 = 5,
  // and the curve gives 10 * 0.25 = 2.5.
  engine.RunFrames(60);  // 1 s: half of each tween
  EXPECT_NEAR(a, 5, 0.2f);
  EXPECT_NEAR(b, 2.5f, 0.2f);
}

// The resources are declared before the engine and so are destroyed after it: elements that point
// to assets go first. Clearing the settings on both sides keeps a pointer to one test's asset from
// reaching the next.
struct SettingsFallbackTest : ::testing::Test {
  test::FakeResources resources;
  eng::Engine engine;
  void SetUp() override { UI::SetSettings(nullptr); }
  void TearDown() override { UI::SetSettings(nullptr); }
};

TEST_F(SettingsFallbackTest, ElementsWithoutRecordsUseTheSettingsDefaults) {
  auto& settings = resources.AddAsset<UISettings>("UISettings");
  auto& show = resources.AddAsset<AnimationTimingData>("show");
  auto& hide = resources.AddAsset<AnimationTimingData>("hide");
  auto& showEase = resources.AddAsset<AnimationEasingData>("showEase");
  auto& hideEase = resources.AddAsset<AnimationEasingData>("hideEase");
  // Four separate records, so that an element that mixes up show with hide fails the pointer
  // comparison.
  settings.defaultTimingData = &show;
  settings.defaultHideTimingData = &hide;
  settings.defaultEasingData = &showEase;
  settings.defaultHideEasingData = &hideEase;
  auto* element = engine.CreateObject("panel")->AddComponent<UIShowHideAnimation>();
  EXPECT_EQ(element->GetTimingData(), &show);
  EXPECT_EQ(element->GetEasingData(), &showEase);
  EXPECT_EQ(element->GetHideTimingData(), &hide);
  EXPECT_EQ(element->GetHideEasingData(), &hideEase);
  AnimationEasingData own;
  // A record set on the element itself wins over the settings default, for showing and hiding
  // alike.
  element->SetEasingData(&own);
  element->SetHideEasingData(&own);
  EXPECT_EQ(element->GetEasingData(), &own);
  EXPECT_EQ(element->GetHideEasingData(), &own);
}

TEST_F(SettingsFallbackTest, MissingOrWrongSettingsAreNoneWithOneError) {
  resources.AddAsset<AnimationTimingData>("UISettings");  // a resource of the wrong type
  eng::LogCapture log;
  EXPECT_EQ(UI::settings(), nullptr);
  // The second read must give null again without logging again, which is why the errors are
  // counted after both.
  EXPECT_EQ(UI::settings(), nullptr);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
  auto* element = engine.CreateObject("panel")->AddComponent<UIShowHideAnimation>();
  EXPECT_EQ(element->GetTimingData(), nullptr);
  element->Hide(false, 0);  // no timing: completes at the next delayed-call step
  engine.Frame();
  EXPECT_FALSE(element->gameObject().activeSelf());
}

}  // namespace
