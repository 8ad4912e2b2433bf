/*
 * Checks when routines and delayed calls go on, and what ends them. A Runner component holds the
 * coroutines and notes each step with its frame number, so the tests compare exact traces after
 * running a set number of frames. Time comes from the engine's virtual clock, which makes frame
 * counts predictable whatever the speed of the machine. The later tests use a Recorder to call
 * methods by name, delayed or at once.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "support/Recorder.h"

using eng::Engine;
using Lines = std::vector<std::string>;

namespace {

class Runner : public eng::Component {
  ENG_TYPE(Runner, eng::Component)
 public:
  std::vector<std::string> trace;
  // Stamps the step with the current frame, as in "inner.end@1", so a trace shows when a step ran
  // as well as its order.
  void Mark(const std::string& what) {
    trace.push_back(what + "@" + std::to_string(eng::Time::frameCount()));
  }

  eng::Routine Inner() {
    Mark("inner.begin");
    co_await eng::NextFrame();
    Mark("inner.end");
  }
  eng::Routine Outer() {
    Mark("outer.begin");
    // Inner runs in place up to its first wait, and Outer goes on in the same frame in which Inner
    // ends: both "inner.end" and "outer.after-inner" carry @1.
    co_await Inner();
    Mark("outer.after-inner");
    co_await eng::WaitPhysicsStep();
    Mark(eng::Time::inFixedTimeStep() ? "outer.physics" : "outer.not-physics");
    co_await eng::WaitEndOfFrame();
    Mark("outer.end-of-frame");
  }
  eng::Routine Forever() {
    for (;;) {
      ++ticks;
      co_await eng::NextFrame();
    }
  }
  // Each level counts after its nested one has finished, so depth n gives n + 1 ticks, and a
  // single level that failed to resume its parent would lower the sum.
  eng::Routine Deep(int depth) {
    if (depth > 0) co_await Deep(depth - 1);
    ++ticks;
  }
  eng::Routine Timed(float seconds) {
    co_await eng::WaitSeconds(seconds);
    Mark("timed");
  }
  eng::Routine Real(float seconds) {
    co_await eng::WaitRealtime(seconds);
    Mark("real");
  }
  int ticks = 0;
};

}  // namespace

TEST(Routines, FirstStepIsSynchronousAndNestedRoutinesRunToTheirEnd) {
  Engine engine;
  auto* r = engine.CreateObject("r")->AddComponent<Runner>();
  r->StartRoutine(r->Outer());
  EXPECT_EQ(r->trace, (Lines{"outer.begin@0", "inner.begin@0"}));
  engine.Frame();  // frame 0 ends: NextFrame waits for frame 1
  engine.Frame();  // frame 1
  engine.Frame();  // frame 2: a physics step happens at its start
  EXPECT_EQ(r->trace, (Lines{"outer.begin@0", "inner.begin@0", "inner.end@1", "outer.after-inner@1",
                             "outer.physics@2", "outer.end-of-frame@2"}));
}

TEST(Routines, DeepNestingUsesNoStackPerLevel) {
  Engine engine;
  auto* r = engine.CreateObject("r")->AddComponent<Runner>();
  // Depths 20000 down to 0 make 20001 levels, all finished before StartRoutine returns. Resuming
  // each parent by an ordinary nested call could overflow the stack at this depth.
  r->StartRoutine(r->Deep(20000));
  EXPECT_EQ(r->ticks, 20001);
}

TEST(Routines, EndWhenTheOwnerIsDeactivatedOrDestroyed) {
  Engine engine;
  auto* r = engine.CreateObject("r")->AddComponent<Runner>();
  r->StartRoutine(r->Forever());
  engine.RunFrames(3);
  int before = r->ticks;
  r->gameObject().SetActive(false);
  engine.RunFrames(3);
  r->gameObject().SetActive(true);
  engine.RunFrames(3);
  EXPECT_EQ(r->ticks, before);  // reactivation does not resume an ended routine
  auto h = r->StartRoutine(r->Forever());
  EXPECT_TRUE(h);
  // A count of one shows that the first routine was dropped on deactivation and not just paused.
  EXPECT_EQ(engine.routines().count(), 1u);
  eng::Destroy(&r->gameObject());
  engine.Frame();
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST(Routines, StopByHandleAndScaledTimeWaits) {
  Engine engine;  // 60 frames per second on the virtual clock
  auto* r = engine.CreateObject("r")->AddComponent<Runner>();
  auto h = r->StartRoutine(r->Forever());
  r->StopRoutine(h);
  engine.RunFrames(2);
  // The single tick comes from the first step, which runs inside StartRoutine before the handle
  // can be used to stop it.
  EXPECT_EQ(r->ticks, 1);

  r->StartRoutine(r->Timed(0.5f));
  r->StartRoutine(r->Real(0.5f));
  eng::Time::SetTimeScale(0);
  engine.RunFrames(60);
  // Frames 0 and 1 have already run, and 0.5 s at 60 frames per second is 30 frames more, hence
  // frame 31.
  EXPECT_EQ(r->trace, (Lines{"real@31"}));  // the scaled wait holds while time stands still
  eng::Time::SetTimeScale(1);
  engine.RunFrames(31);
  EXPECT_EQ(r->trace.size(), 2u);
  EXPECT_EQ(r->trace.back().substr(0, 6), "timed@");
}

TEST(DelayedCalls, RunByNameOnScaledTimeAndEndWithTheirObject) {
  test::HookLogScope logs;
  Engine engine;
  auto* rec = engine.CreateObject("r")->AddComponent<test::Recorder>();
  engine.Frame();
  logs.log.Clear();
  rec->InvokeRepeating("Ping", 0.1f, 0.1f);
  EXPECT_TRUE(rec->IsInvoking("Ping"));
  // Calls fall due at 0.1, 0.2 and 0.3 s; the fourth, at 0.4 s, lies beyond the 0.35 s run.
  engine.RunSeconds(0.35f);
  EXPECT_EQ(logs.log.lines, (Lines{"r.ping", "r.ping", "r.ping"}));
  rec->CancelInvoke("Ping");
  EXPECT_FALSE(rec->IsInvoking("Ping"));

  rec->Invoke("Ping", 0.2f);
  eng::Time::SetTimeScale(0);
  engine.RunFrames(60);
  eng::Time::SetTimeScale(1);
  EXPECT_EQ(logs.log.lines.size(), 3u);  // with time scale 0 it waits
  eng::Destroy(&rec->gameObject());
  engine.RunSeconds(0.5f);
  // Counts the ping lines instead of all lines, as destroying the object adds hook lines of its
  // own.
  EXPECT_EQ(std::count(logs.log.lines.begin(), logs.log.lines.end(), "r.ping"), 3);
}

TEST(DelayedCalls, UnknownMethodIsRefusedWithAnError) {
  Engine engine;
  auto* rec = engine.CreateObject("r")->AddComponent<test::Recorder>();
  eng::LogCapture capture;
  rec->Invoke("Pong", 0);
  EXPECT_FALSE(rec->isInvoking());
  EXPECT_TRUE(capture.ContainsPart("has no method Pong"));
}

TEST(CallsByName, TypedArgumentsConvertAndMismatchesAreRefused) {
  test::HookLogScope logs;
  Engine engine;
  auto* rec = engine.CreateObject("r")->AddComponent<test::Recorder>();
  eng::Value seven{7};
  EXPECT_TRUE(eng::CallMethod(*rec, "Note", std::span(&seven, 1)));
  EXPECT_TRUE(eng::CallMethod(*rec, "Note"));  // a missing argument takes its default
  eng::LogCapture capture;
  eng::Value text{std::string("x")};
  // Text does not convert to the number the method takes, so the call returns false and leaves no
  // note line in the list below.
  EXPECT_FALSE(eng::CallMethod(*rec, "Note", std::span(&text, 1)));
  EXPECT_EQ(logs.log.lines, (Lines{"r.create", "r.enable", "r.note7", "r.note0"}));
}
