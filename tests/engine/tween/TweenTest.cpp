/*
 * Drives tweens and sequences through whole engine frames and checks the values they write, when
 * they complete and when they stop. A tween reads its start through a getter and writes through a
 * setter, or works on a game object's transform or colour; nothing moves until a frame runs. Most
 * tolerances allow for about one frame of movement, while end values are compared exactly because
 * a finished tween must land on its end. The callbacks hold test locals by reference, so those
 * locals must outlive the frames that are run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/anim/AnimTestSupport.h"

using eng::Ease;
using eng::Tween;
using eng::Tweens;
using eng::Vec2;

namespace {

// Each test gets a fresh engine. It is declared before go because go's initialiser uses it. Run
// rounds to the nearest frame, so a product just under a whole number loses none.
struct TweenFixture : ::testing::Test {
  eng::Engine engine;
  eng::GameObject* go = engine.CreateObject("panel");
  // Runs whole frames for `seconds` of scaled time (1/60 s frames).
  void Run(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds * 60))); }
};

TEST_F(TweenFixture, FloatTweenReachesItsEndWithOneCompletionAndHonoursItsDelay) {
  float v = 2;
  int updates = 0, completes = 0;
  Tween t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10, 1)
                .SetEase(Ease::Linear)
                .SetDelay(0.5f)
                .OnUpdate([&] { ++updates; })
                .OnComplete([&] { ++completes; });
  Run(0.25f);
  EXPECT_EQ(v, 2) << "nothing is written during the delay";
  EXPECT_EQ(updates, 0);
  v = 4;  // the start value is taken when the delay ends
  Run(0.75f);
  // One second has run, half of it delay, so the tween is halfway from 4 to 10. A start value
  // taken at creation would give 2 + 8 * 0.5 = 6 and fail.
  EXPECT_NEAR(v, 4 + 6 * 0.5f, 0.15f);
  Run(1);
  EXPECT_EQ(v, 10);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(Tweens::activeCount(), 0u);
  // The handle outlives its tween: killing with completion must not fire OnComplete a second time,
  // and later setters have no effect.
  t.Kill(true);
  t.SetDelay(3).OnComplete([&] { ++completes; });  // inert
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenFixture, ZeroDurationCompletesOnItsFirstUpdateOnce) {
  float v = 0;
  int completes = 0;
  // The returned handle is dropped at once; the tween runs on without it.
  Tweens::To([&] { return v; }, [&](float x) { v = x; }, 5, 0).OnComplete([&] { ++completes; });
  EXPECT_EQ(v, 0) << "tweens advance in the animation step, not when made";
  engine.Frame();
  EXPECT_EQ(v, 5);
  engine.RunFrames(5);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenFixture, LoopsRestartAndYoyo) {
  struct Case {
    int loops;
    eng::LoopType type;
    float at, expected;
    bool active;
  };
  // A yoyo loop runs every second pass backwards: at 1.25 the second pass is a quarter done,
  // giving 1 - 0.25 = 0.75. An even number of passes therefore ends at 0 and an odd number at 1.
  // With -1 the tween never ends.
  const Case cases[] = {
      {2, eng::LoopType::Yoyo, 0.5f, 0.5f, true},     {2, eng::LoopType::Yoyo, 1.5f, 0.5f, true},
      {2, eng::LoopType::Yoyo, 1.25f, 0.75f, true},   {2, eng::LoopType::Yoyo, 3, 0, false},
      {3, eng::LoopType::Yoyo, 5, 1, false},          {2, eng::LoopType::Restart, 1.25f, 0.25f, true},
      {2, eng::LoopType::Restart, 3, 1, false},       {-1, eng::LoopType::Yoyo, 4.25f, 0.25f, true},
      {-1, eng::LoopType::Restart, 7.5f, 0.5f, true},
  };
  for (const auto& c : cases) {
    // The endless cases finish with their tween still active and holding this case's v by
    // reference, so it must not advance during a later case.
    eng::Engine local;
    float v = 0;
    int completes = 0;
    Tween t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1, 1)
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnComplete([&] { ++completes; });
    local.RunFrames(static_cast<int>(std::lround(c.at * 60)));
    EXPECT_NEAR(v, c.expected, 0.02f) << c.loops << " loops, at " << c.at;
    EXPECT_EQ(t.isActive(), c.active) << c.loops << " loops, at " << c.at;
    // Completion is reported once after the last loop, not once per loop.
    EXPECT_EQ(completes, c.active ? 0 : 1);
  }
}

TEST_F(TweenFixture, KilledOrDestroyedTargetsAreNeverWrittenAgain) {
  auto* tint = go->AddComponent<animtest::Tint>();
  int writes = 0;
  // The setter only counts calls, so a write after the target's end shows up as a number even
  // though no object is touched.
  auto counting = [&](eng::Object* target) {
    return Tweens::To([] { return 0.0f; }, [&](float) { ++writes; }, 1, 2).SetTarget(target);
  };
  // Destroyed at the end of a frame.
  counting(tint);
  Run(0.5f);
  int before = writes;
  EXPECT_GT(before, 0);
  // The tween targets the component, not the object destroyed here; it must end because tint goes
  // with its owner.
  eng::Destroy(go);
  engine.Frame();
  EXPECT_EQ(writes, before + 1) << "written in the frame of the (deferred) destroy, not after";
  Run(1);
  EXPECT_EQ(writes, before + 1);
  EXPECT_EQ(Tweens::activeCount(), 0u);

  // Destroyed at once, with transform and property tweens running on the freed object (the sanitizer
  // build reports any write).
  auto* box = engine.CreateObject("box");
  auto* boxTint = box->AddComponent<animtest::Tint>();
  Tweens::Move(*box, {5, 5}, 1);
  Tweens::Rotate(*box, 90, 1);
  Tweens::ShakeScale(*box, 1, {1, 1});
  Tweens::Fade(*boxTint, 0, 1);
  Tweens::To([] { return 0.0f; }, [&](float) { ++writes; }, 1, 2).SetTarget(boxTint);
  before = writes;
  Run(0.2f);
  eng::DestroyImmediate(box);
  Run(1);
  // Run(0.2f) is 12 frames, each with one counted write; the 60 frames after the destroy must add
  // none.
  EXPECT_EQ(writes, before + 12);
  EXPECT_EQ(Tweens::activeCount(), 0u);
}

TEST_F(TweenFixture, KillTargetWithAndWithoutCompleting) {
  auto* other = engine.CreateObject("other");
  int completes = 0;
  Tweens::Move(*go, {10, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
  Tweens::Scale(*go, 3, 1);
  Tweens::Move(*other, {0, 10}, 1);
  Run(0.5f);
  // Completing jumps both of go's tweens to their ends and fires the move's callback. The tween on
  // other is not touched and stays the one active.
  EXPECT_EQ(Tweens::KillTarget(*go, true), 2);
  EXPECT_EQ(go->transform().position2(), Vec2(10, 0));
  EXPECT_EQ(go->transform().localScale(), Vec2(3, 3));
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(Tweens::activeCount(), 1u);

  Vec2 mid = other->transform().position2();
  // Without completing, the object stays where the last frame left it; a second kill finds nothing
  // and returns 0.
  EXPECT_EQ(Tweens::KillTarget(*other), 1);
  Run(1);
  EXPECT_EQ(other->transform().position2(), mid);
  EXPECT_EQ(Tweens::KillTarget(*other), 0);
}

TEST_F(TweenFixture, RotationTakesTheShortWayAndColourTweensUseTheRegisteredProperty) {
  auto* tint = go->AddComponent<animtest::Tint>();
  tint->color = eng::Color(1, 0, 0, 1);
  go->transform().SetRotation(170);
  // From 170 to -170 is 20 degrees upwards through 180 but 340 the other way. Halfway the angle
  // may read 180 or -180, hence the fabs below.
  Tweens::Rotate(*go, -170, 1).SetEase(Ease::Linear);
  Tweens::Colour(*go, eng::Color(0, 0, 1, 1), 1).SetEase(Ease::Linear);
  // Runs alongside the colour tween on the same property. After 0.5 s of 2 s alpha is 1 - 0.5 *
  // 0.25 = 0.875, so the colour tween's own end alpha of 1 must not win.
  Tweens::Fade(*tint, 0.5f, 2).SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_NEAR(std::fabs(go->transform().rotation()), 180, 0.5f) << "through 180, not through 0";
  EXPECT_NEAR(tint->color.r, 0.5f, 0.02f);
  EXPECT_NEAR(tint->color.a, 0.875f, 0.02f);
  Run(1.5f);
  // Compares directions rather than numbers, since 190 and -170 are the same rotation.
  EXPECT_NEAR(eng::mathf::DeltaAngle(go->transform().rotation(), -170), 0, 1e-3f);
  EXPECT_EQ(tint->color, eng::Color(0, 0, 1, 0.5f));

  eng::LogCapture log;
  auto* plain = engine.CreateObject("plain");
  EXPECT_FALSE(Tweens::Colour(*plain, eng::Color::Black(), 1).isActive());
  EXPECT_TRUE(log.ContainsPart("plain has no colour to tween"));
}

TEST_F(TweenFixture, PunchAndShakeReturnExactlyToTheStart) {
  eng::Random::InitState(7);
  // Uneven, non-zero start values, so that a return to zero or to unit scale would be noticed.
  go->transform().SetLocalPosition(eng::Vec3(1.5f, -2.25f, 3));
  go->transform().SetLocalRotation(33);
  go->transform().SetLocalScale({1.2f, 0.8f});
  const eng::Vec3 p0 = go->transform().localPosition();
  const Vec2 s0 = go->transform().localScale();

  // Punches run first, then shakes. Both rounds compare with the same start, so the second also
  // relies on the first having restored it.
  for (int round = 0; round < 2; ++round) {
    Vec2 maxOffset{};
    if (round == 0) {
      Tweens::PunchPosition(*go, {0.5f, 1}, 0.7f, 8, 0.6f);
      Tweens::PunchRotation(*go, 20, 0.55f);
      Tweens::PunchScale(*go, {0.3f, 0.3f}, 0.9f, 4, 1);
    } else {
      Tweens::ShakePosition(*go, 0.7f, {0.5f, 1});
      Tweens::ShakeRotation(*go, 0.55f, 20, 20, 180, false);
      Tweens::ShakeScale(*go, 0.9f, {0.3f, 0.3f});
    }
    // 40 frames are about 0.67 s, just inside the 0.7 s position effect; the largest offset on
    // each axis is kept.
    for (int f = 0; f < 40; ++f) {
      engine.Frame();
      Vec2 d = go->transform().localPosition().xy() - p0.xy();
      maxOffset = {std::max(maxOffset.x, std::fabs(d.x)), std::max(maxOffset.y, std::fabs(d.y))};
    }
    EXPECT_GT(maxOffset.y, 0.2f) << "round " << round << " moved";
    EXPECT_LE(maxOffset.y, 1.0f + 1e-4f) << "round " << round << " stays within its strength";
    // Brings the round to 100 frames, about 1.67 s, past the longest effect of 0.9 s.
    Run(1);
    EXPECT_EQ(go->transform().localPosition(), p0) << "round " << round;
    EXPECT_EQ(go->transform().localRotation(), 33) << "round " << round;
    EXPECT_EQ(go->transform().localScale(), s0) << "round " << round;
  }
}

TEST_F(TweenFixture, ClocksScaledUnscaledAndFixed) {
  float scaled = 0, unscaled = 0, fixed = 0;
  auto make = [](float& v, eng::UpdateType type) {
    // v is itself a reference, so [&v] binds to the caller's float and stays valid after make
    // returns.
    Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1, 1).SetEase(Ease::Linear).SetUpdate(type);
  };
  make(scaled, eng::UpdateType::Scaled);
  make(unscaled, eng::UpdateType::Unscaled);
  make(fixed, eng::UpdateType::Fixed);
  eng::Time::SetTimeScale(0);
  Run(0.5f);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(fixed, 0) << "no fixed steps while time stands";
  EXPECT_NEAR(unscaled, 0.5f, 0.02f);
  eng::Time::SetTimeScale(1);
  Run(0.5f);
  EXPECT_NEAR(scaled, 0.5f, 0.02f);
  EXPECT_NEAR(fixed, 0.5f, 0.021f);
  // Rounding can leave a whole multiple of 0.02 slightly above or below it, so fmod may give
  // nearly 0 or nearly 0.02; both pass.
  EXPECT_EQ(std::fmod(fixed, 0.02f) < 1e-3f || std::fmod(fixed, 0.02f) > 0.019f, true)
      << "advances in whole fixed steps";
}

TEST_F(TweenFixture, SequencesPlaceItemsAndCallbacksOnATimeline) {
  std::vector<std::string> log;
  float a = 0, b = 0;
  auto tweenOf = [](float& v, float end, float d) {
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, d).SetEase(Ease::Linear);
  };
  eng::Sequence s = Tweens::NewSequence();
  // Timeline: a rises from 0 to 1 s with b joined until 0.5, the wait lasts until 1.5, then "mid"
  // fires and a falls until 2. The inserted tween starts at 0.25 plus its own delay, so it runs
  // from 0.5 to 0.75.
  s.AppendCallback([&] { log.push_back("start"); })
      .Append(tweenOf(a, 1, 1).OnComplete([&] { log.push_back("a1"); }))
      .Join(tweenOf(b, 2, 0.5f))
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("mid"); })
      .Append(tweenOf(a, 0, 0.5f))
      .Insert(0.25f, tweenOf(b, 4, 0.25f).SetDelay(0.25f))
      .InsertCallback(1.75f, [&] { log.push_back("late"); });
  s.OnComplete([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(s.duration(), 2);
  EXPECT_EQ(Tweens::activeCount(), 1u) << "items run only inside their sequence";

  Run(0.25f);
  EXPECT_NEAR(a, 0.25f, 0.02f);
  EXPECT_NEAR(b, 1.0f, 0.05f);
  Run(0.4f);  // 0.65: the joined tween is done, the inserted one (0.5 to 0.75) on its way from 2 to 4
  EXPECT_NEAR(b, 3.2f, 0.1f);
  Run(0.85f);  // 1.5: a waited 0.5 s, then started back from 1
  EXPECT_NEAR(a, 1.0f, 0.05f);
  Run(0.75f);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "a1", "mid", "late", "done"}));
  EXPECT_FALSE(s.isActive());

  eng::LogCapture capture;
  // This tween has already advanced by a frame on its own, so the sequence must refuse it and log
  // why.
  Tween running = tweenOf(a, 1, 1);
  engine.Frame();
  eng::Sequence late = Tweens::NewSequence();
  late.Append(running);
  EXPECT_TRUE(capture.ContainsPart("only a fresh tween"));
}

TEST_F(TweenFixture, YoyoSequenceRunsBackThroughItsItems) {
  float v = 0;
  std::vector<std::string> log;
  eng::Sequence s = Tweens::NewSequence();
  s.Append(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1, 1).SetEase(Ease::Linear))
      .AppendCallback([&] { log.push_back("end"); })
      .SetLoops(2, eng::LoopType::Yoyo);
  // The second pass plays the sequence backwards: at 1.5 s it is halfway back, and after 2 s it
  // rests at 0.
  Run(1.5f);
  EXPECT_NEAR(v, 0.5f, 0.02f);
  Run(1);
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(s.isActive());
}

}  // namespace
