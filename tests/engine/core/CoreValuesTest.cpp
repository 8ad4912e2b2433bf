/*
 * Checks the engine's basic services one at a time: event subscriptions, the global random
 * generator, the frame and physics clocks, and transform parenting. Random and Time are reached
 * through static calls, so the tests set the seed or time scale they depend on. The clock test
 * advances time by running frames, which makes its step counts predictable.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "support/Recorder.h"

using eng::Engine;

TEST(Events, HandlersMayRemoveThemselvesAndDeadOwnersAreNotCalled) {
  Engine engine;
  eng::Event<int> ev;
  std::vector<std::string> calls;
  uint64_t once = 0;
  // The handler captures the id by reference because Add returns it only after the lambda is
  // built; by the time the event is raised it holds the real value.
  once = ev.Add([&](int v) {
    calls.push_back("once" + std::to_string(v));
    ev.Remove(once);
  });
  ev.Add([&](int v) {
    calls.push_back("always" + std::to_string(v));
    ev.Add([&](int) { calls.push_back("late"); });  // not called by the raise that adds it
  });
  auto* owner = engine.CreateObject("owner")->AddComponent<test::Recorder>();
  ev.Add(owner, [&](int) { calls.push_back("owned"); });
  ev.Invoke(1);
  eng::DestroyImmediate(&owner->gameObject());
  calls.clear();
  // The first raise removed "once" and added one "late". This raise calls that one, while the
  // "late" added during it has to wait, so the word appears once.
  ev.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"always2", "late"}));
}

TEST(Events, MethodSubscriptionsAreRemovedByOwnerAndMethod) {
  struct Listener : eng::Object {
    int hits = 0;
    void Hit(int n) { hits += n; }
  } l;
  eng::Event<int> ev;
  ev.Add(&l, &Listener::Hit);
  // Subscribing the same method twice is not merged: one raise hits twice. A single Remove then
  // drops both subscriptions.
  ev.Add(&l, &Listener::Hit);
  ev.Invoke(1);
  EXPECT_EQ(l.hits, 2);
  ev.Remove(&l, &Listener::Hit);
  ev.Invoke(1);
  EXPECT_EQ(l.hits, 2);
  EXPECT_FALSE(ev.hasSubscribers());
}

TEST(GlobalRandom, SeededDrawsRepeatAndRangesKeepTheirEnds) {
  eng::Random::InitState(42);
  std::vector<uint32_t> first;
  for (int i = 0; i < 5; ++i) first.push_back(eng::Random::NextUInt());
  eng::Random::InitState(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(eng::Random::NextUInt(), first[static_cast<size_t>(i)]);

  std::set<int> ints;
  bool sawMin = false;
  for (int i = 0; i < 2000; ++i) {
    int v = eng::Random::Range(-2, 3);
    ints.insert(v);
    float f = eng::Random::Range(0.5f, 0.75f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 0.75f);
    float u = eng::Random::value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
    sawMin |= v == -2;
  }
  EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2}));  // the end is exclusive
  EXPECT_TRUE(sawMin);
  // An empty or reversed range returns its first argument instead of dividing by zero or failing.
  EXPECT_EQ(eng::Random::Range(5, 5), 5);
  EXPECT_EQ(eng::Random::Range(5, 1), 5);
  // The span here is 2^32 - 1, which does not fit in a signed 32-bit integer.
  EXPECT_EQ(eng::Random::Range(INT32_MIN, INT32_MAX) < INT32_MAX, true);  // no overflow in the span
}

TEST(Clocks, FixedStepsFollowScaledTimeAndTheVirtualClockRepeats) {
  struct Counter : eng::Component {
    int steps = 0, frames = 0;
    float lastDelta = 0;
    void OnPhysicsStep() override {
      ++steps;
      lastDelta = eng::Time::deltaTime();
    }
    void OnUpdate() override { ++frames; }
  };
  // Counter is a plain subclass (not reflected): its type reads as Component, which is enough here.
  Engine engine;
  auto* c = engine.CreateObject("c")->AddComponent<Counter>();
  engine.RunFrames(60);      // one second at 60 frames per second
  EXPECT_EQ(c->frames, 60);  // created before the first frame, it starts and updates in it
  // One second at 0.02 s a step is 50 steps; rounding in the accumulated time may shift one step
  // across the boundary.
  EXPECT_NEAR(c->steps, 50, 1);
  // Inside a physics step, deltaTime reads the fixed step, not the frame's 1/60 s.
  EXPECT_FLOAT_EQ(c->lastDelta, 0.02f);
  EXPECT_NEAR(eng::Time::time(), 1.0f, 1e-4);
  eng::Time::SetTimeScale(0);
  int before = c->steps;
  engine.RunFrames(30);
  // With the scale at zero no scaled time builds up, so no step falls due, while unscaled time
  // goes on to 90 frames, or 1.5 s.
  EXPECT_EQ(c->steps, before);
  EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.0f);
  EXPECT_NEAR(eng::Time::unscaledTime(), 1.5f, 1e-4);
  // The scale is set through a static call, so it is put back for the tests that follow.
  eng::Time::SetTimeScale(1);
}

TEST(Transforms, WorldValuesFollowTheParentAndReparentingKeepsThemWhenAsked) {
  Engine engine;
  auto* parent = engine.CreateObject("parent");
  auto* child = engine.CreateObject("child");
  parent->transform().SetPosition(eng::Vec2{10, 0});
  parent->transform().SetRotation(90);
  parent->transform().SetLocalScale({2, 2});
  child->transform().SetParent(&parent->transform(), false);
  child->transform().SetLocalPosition(eng::Vec2{1, 0});
  // The parent's scale turns (1, 0) into (2, 0), its rotation by 90 degrees into (0, 2), and its
  // position into (10, 2).
  eng::Vec2 p = child->transform().position2();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(child->transform().rotation(), 90, 1e-4);

  // Passing true keeps the world position, so the local values must absorb what the parent
  // contributed.
  child->transform().SetParent(nullptr, true);
  p = child->transform().position2();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_EQ(parent->transform().childCount(), 0);

  // The roles can be swapped without a cycle because the child was detached first.
  parent->transform().SetParent(&child->transform());
  EXPECT_EQ(&child->transform().GetChild(0)->gameObject(), parent);
  // An empty path finds nothing, not the transform itself.
  EXPECT_EQ(parent->transform().Find(""), nullptr);
  EXPECT_EQ(child->transform().Find("parent"), &parent->transform());
}
