/*
 * Runs Sequence with plain steps, a self-finishing step and two concrete ones, the stats counter
 * and the world progress. Build lists child steps on an inactive screen, subscribes to SequenceEnd
 * and then wakes the screen. The tests start a step with NextItem or autoplay, let it finish by
 * its own call or by running engine time, and read the outcome from the objects' active flags,
 * activeItem(), ActiveId() and the `ends` counter. Build neither clears `steps` nor zeroes `ends`,
 * so a test that builds in a loop has to reset what it uses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/Stat.h"
#include "game/ui/hud/ProgressStepGfx.h"
#include "game/ui/sequence/Sequence.h"
#include "game/ui/sequence/SequenceItemStats.h"
#include "game/progression/venue/VenueProgressData.h"
#include "game/ui/sequence/SequenceItemWorldProgress.h"

namespace {

// A step that finishes inside its own Activate.
class EagerStep : public SequenceItem {
  ENG_TYPE(EagerStep, SequenceItem)
  int activations = 0;
  // Next runs before the sequence has subscribed to this step, so the sequence misses the signal
  // and the step stays the active one.
  void Activate() override {
    ++activations;
    Next();
  }
};

// The members describe the screen built last, while `ends` counts the end events of whatever
// sequence Build made, since each one is wired to the same counter.
struct SequenceTest : ::testing::Test {
  eng::Engine engine;
  eng::GameObject* screen = nullptr;
  Sequence* sequence = nullptr;
  std::vector<SequenceItem*> steps;
  int ends = 0;

  // A screen with `count` steps (the ones in `kept` keep their look) listed before it wakes up.
  void Build(int count, bool loop, std::vector<int> kept = {}) {
    screen = engine.CreateObject("screen");
    // Waking hides the steps that are not kept, so the list must be filled while the screen
    // sleeps.
    screen->SetActive(false);
    sequence = screen->AddComponent<Sequence>();
    sequence->_loop = loop;
    for (int i = 0; i < count; ++i) {
      auto* go = engine.CreateObject("step" + std::to_string(i));
      go->transform().SetParent(&screen->transform());
      auto* step = go->AddComponent<SequenceItem>();
      // The OR keeps an earlier match: with kept = {1, 2}, step 1 stays true when 2 is compared
      // next.
      for (int k : kept) step->keepActive = step->keepActive || k == i;
      steps.push_back(step);
      sequence->_sequence.emplace_back(step);
    }
    sequence->SequenceEnd.Add([this] { ++ends; });
    screen->SetActive(true);
  }
  // Reads each step's own flag, in list order, whether or not its parent is active.
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (auto* s : steps) shown.push_back(s->gameObject().activeSelf());
    return shown;
  }
};

// Without steps, NextItem is at once a call past the end: two calls give two end events, or none
// when the sequence loops.
TEST_F(SequenceTest, EmptySequenceEndsAtOnceUnlessItLoops) {
  for (bool loop : {false, true}) {
    ends = 0;
    Build(0, loop);
    sequence->NextItem();
    sequence->NextItem();
    EXPECT_EQ(ends, loop ? 0 : 2) << "loop " << loop;
  }
}

TEST_F(SequenceTest, StepsRunInOrderAndTheEndIsRaisedOncePerCallPastIt) {
  Build(3, false, {1});
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false})) << "waking up hides all but the kept step";
  sequence->NextItem();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
  eng::LogCapture log;
  // The capture has to exist before this call, because the step logs as it finishes.
  steps[0]->NextSequence();
  EXPECT_TRUE(log.Contains("SequenceItemnextsequence+step0"));
  steps[0]->NextSequence();  // no longer listened to
  // Had the repeated call counted, step 2 would be active here and the id would be 2.
  EXPECT_EQ(sequence->ActiveId(), 1);
  steps[1]->NextSequence();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true})) << "the kept step stays visible";
  steps[2]->NextSequence();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  steps[2]->NextSequence();
  EXPECT_EQ(ends, 1) << "the finished step is no longer listened to";
  // Called directly, the finished sequence raises its end again, and its id rests at 3, the number
  // of steps, instead of growing.
  sequence->NextItem();
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(sequence->ActiveId(), 3);
}

// Finishing step 1 of a loop leaves nothing active rather than wrapping round; it takes one more
// NextItem to reach step 0.
TEST_F(SequenceTest, LoopingSequenceIdlesAfterTheLastStepUntilCalledAgain) {
  Build(2, true);
  sequence->NextItem();
  steps[0]->NextSequence();
  steps[1]->NextSequence();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
  EXPECT_EQ(sequence->activeItem(), nullptr);
  EXPECT_EQ(ends, 0);
  sequence->NextItem();
  EXPECT_EQ(sequence->activeItem(), steps[0]);
  EXPECT_TRUE(steps[0]->gameObject().activeSelf());
}

TEST_F(SequenceTest, StepFinishingInsideActivateDoesNotAdvance) {
  Build(0, false);
  auto* go = engine.CreateObject("eager");
  auto* eager = go->AddComponent<EagerStep>();
  // Adding a step to a sequence that is already awake hides it too, as waking does for listed
  // ones.
  sequence->AddItem(eager);
  EXPECT_FALSE(go->activeSelf());
  sequence->NextItem();
  EXPECT_EQ(eager->activations, 1);
  EXPECT_EQ(sequence->activeItem(), eager);
  // The same call now advances, and as this is the sole step it raises the end.
  eager->Next();  // now subscribed
  EXPECT_EQ(ends, 1);
}

TEST_F(SequenceTest, RefilledSequenceStartsAtItsFirstFreshStepInTheSameFrame) {
  for (bool keptActive : {false, true}) {
    ends = 0;
    // Build appends, so without this steps[0] would still be the step of the previous round.
    steps.clear();
    Build(2, false, keptActive ? std::vector<int>{0} : std::vector<int>{});
    sequence->NextItem();
    // The Ref turns false once its object is destroyed, which a raw pointer could not tell.
    eng::Ref<SequenceItem> first(steps[0]);
    // Step 0 is active at this point, so emptying the list must also rewind the position;
    // otherwise the next NextItem would go past the fresh step.
    sequence->DestroyItems();
    auto* go = engine.CreateObject("fresh");
    auto* fresh = go->AddComponent<SequenceItem>();
    sequence->AddItem(fresh);
    sequence->NextItem();
    EXPECT_EQ(sequence->activeItem(), fresh) << "kept " << keptActive;
    EXPECT_TRUE(go->activeSelf());
    // The fresh step had to start before this frame; the old step's fate is checked after it.
    engine.Frame();
    EXPECT_EQ(static_cast<bool>(first), keptActive) << "kept steps survive";
    fresh->NextSequence();
    EXPECT_EQ(ends, 1);
  }
}

// With a delay of 0.5 the end is still missing at 0.4 seconds and has come by 0.6.
TEST_F(SequenceTest, DelayedNextWaitsScaledGameTime) {
  Build(1, false);
  steps[0]->delay = 0.5f;
  sequence->NextItem();
  steps[0]->NextSequenceDelay();
  engine.RunSeconds(0.4f);
  EXPECT_EQ(ends, 0);
  engine.RunSeconds(0.2f);
  EXPECT_EQ(ends, 1);
}

// Build is not used because it wakes the screen without autoplay; here the flag and the step are
// set before the first frame, which starts the sequence.
TEST_F(SequenceTest, AutoplayStartsTheFirstStepWhenTheScreenStarts) {
  screen = engine.CreateObject("screen");
  auto* step = engine.CreateObject("s")->AddComponent<SequenceItem>();
  auto* seq = screen->AddComponent<Sequence>();
  seq->_autoplay = true;
  seq->AddItem(step);
  engine.Frame();
  EXPECT_EQ(seq->activeItem(), step);
}

// For 25 the checks fall at 0.95, 1.05 and 1.2 seconds: still counting, full amount shown but
// waiting out the 0.1 delay, then ended. For 4 they fall at 0.35, 0.45 and 0.6.
TEST_F(SequenceTest, StatsStepCountsForAsLongAsTheDistanceSaysThenMovesOn) {
  struct Case {
    float amount;
    float seconds;
  } cases[] = {{25, 1.0f}, {4, 0.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    ends = 0;
    Stat stat;
    stat.SetAmount(c.amount);
    Build(0, false);
    auto* go = engine.CreateObject("stats");
    auto* text = go->AddComponent<eng::Text>();
    auto* step = go->AddComponent<SequenceItemStats>();
    step->stat = &stat;
    step->_counterText = text;
    step->delay = 0.1f;
    sequence->AddItem(step);
    sequence->NextItem();
    EXPECT_EQ(text->text(), "+0");
    engine.RunSeconds(c.seconds - 0.05f);
    EXPECT_LT(step->Amount(), c.amount);
    // Above zero and below the total shows a gradual count, not a jump at the end.
    EXPECT_GT(step->Amount(), 0);
    engine.RunSeconds(0.1f);
    EXPECT_EQ(text->text(), "+" + std::to_string(static_cast<int>(c.amount)));
    EXPECT_EQ(ends, 0) << "the step waits its delay";
    engine.RunSeconds(0.15f);
    EXPECT_EQ(ends, 1);
    // The step points at this round's stat, so its object must go before the stat leaves scope.
    engine.DestroyImmediate(go);
  }
}

TEST_F(SequenceTest, StatsMultiplierWaitsHalfASecondAndMultipliesTheShownAmount) {
  Stat stat;
  stat.SetAmount(10);
  auto* go = engine.CreateObject("stats");
  auto* text = go->AddComponent<eng::Text>();
  auto* step = go->AddComponent<SequenceItemStats>();
  step->stat = &stat;
  step->_counterText = text;
  // No sequence is involved: activating the step by hand is enough to start its count, which is
  // over before the multiplier is added.
  step->Activate();
  engine.RunSeconds(1.1f);
  bool done = false;
  step->AddToMultiplier(2, [&] { done = true; });
  engine.RunSeconds(0.45f);
  EXPECT_FLOAT_EQ(step->Multiplier(), 1);
  engine.RunSeconds(1.1f);
  EXPECT_TRUE(done);
  EXPECT_EQ(text->text(), "+" + stat.GetAmountWellFormattedWithMultiplier(10, 2));
}

struct WorldProgressCase {
  float progress;
  int passed;
};

TEST_F(SequenceTest, WorldProgressStepPassesDotsFillsTheLineAndBouncesTheTombStone) {
  for (WorldProgressCase c :
       {WorldProgressCase{0.35f, 3}, WorldProgressCase{0, 0}, WorldProgressCase{1.5f, 10}}) {
    SCOPED_TRACE(c.progress);
    ends = 0;
    Build(0, false);
    auto* go = engine.CreateObject("progress");
    auto* line = engine.CreateObject("line")->AddComponent<eng::Image>();
    auto* tomb = engine.CreateObject("tomb")->AddComponent<eng::Image>();
    // A spot away from the dots shows whether the stone moved; the zero scale gives the bounce
    // something to grow from.
    tomb->transform().SetPosition(eng::Vec2(-50, 7));
    tomb->transform().SetLocalScale(eng::Vec2(0, 0));
    auto* step = go->AddComponent<SequenceItemWorldProgress>();
    step->_progressFillLine = line;
    step->_tombStone = tomb;
    std::vector<ProgressStepGfx*> dots;
    for (int i = 0; i < 10; ++i) {
      auto* dot = engine.CreateObject("dot")->AddComponent<ProgressStepGfx>();
      dot->transform().SetPosition(eng::Vec2(10.0f * static_cast<float>(i), 0));
      dots.push_back(dot);
      step->_dotsArr.emplace_back(dot);
    }
    VenueProgressData venue;
    venue.SetProgress(c.progress);
    step->_progressData = &venue;
    sequence->AddItem(step);
    sequence->NextItem();
    engine.RunSeconds(2.1f);
    int passed = 0;
    for (auto* d : dots) passed += d->WasPassed() ? 1 : 0;
    EXPECT_EQ(passed, c.passed);
    EXPECT_EQ(step->PassedCount(), c.passed);
    EXPECT_FLOAT_EQ(line->fillAmount(), std::min(c.progress, 1.0f));
    // The stone stops on the last passed dot: three passed means index 2, at x = 20, and ten means
    // x = 90. With none passed it keeps its starting place.
    eng::Vec2 expected =
        c.passed > 0 ? eng::Vec2(10.0f * static_cast<float>(c.passed - 1), 0) : eng::Vec2(-50, 7);
    EXPECT_EQ(tomb->transform().position2(), expected);
    // The bounce follows the fill, and the step ends after it, even when no dot was passed.
    engine.RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(tomb->transform().localScale().x, 1);
    EXPECT_EQ(ends, 1);
  }
}

}  // namespace
