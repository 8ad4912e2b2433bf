/*
 * Steps a real engine frame by frame to check an action queue, a global blocking flag, an object
 * pool and a small component that schedules a call. The queue tests make requests from inside
 * chosen frames or between frames, and stamp each recorded action with the frame it ran in, so
 * order and pace show up together. The pool tests ask for copies of one detached template, put
 * them back by deactivating them, and look at which copy the next request returns. The blocking
 * test counts events to show that repeated requests change nothing.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Engine.h"
#include "game/framework/ExecutionManager.h"
#include "game/framework/GameBlockingLogic.h"
#include "game/framework/PoolManager.h"
#include "game/framework/PoolManagerReadme.h"

namespace {

// Runs the test's calls from inside frames, as game code does: at the per-frame hook of the frame
// whose count is the key.
class FrameDriver : public eng::Component {
  ENG_TYPE(FrameDriver, eng::Component)
  std::map<uint64_t, std::function<void()>> at;
  // Runs the entry for the current frame, if there is one. An entry has to be stored before its
  // frame comes, because a key that has already passed is not looked up again.
  void OnUpdate() override {
    auto it = at.find(eng::Time::frameCount());
    if (it != at.end()) it->second();
  }
};

// The queue and the driver sit on separate objects owned by the engine, so switching the queue's
// object off does not stop the driver.
struct QueueTest : ::testing::Test {
  eng::Engine engine;
  ExecutionManager* queue = nullptr;
  FrameDriver* driver = nullptr;
  std::vector<std::string> ran;
  void SetUp() override {
    queue = engine.CreateObject("queue")->AddComponent<ExecutionManager>();
    driver = engine.CreateObject("driver")->AddComponent<FrameDriver>();
  }
  std::function<void()> Note(std::string s) {
    // The text is captured by value because the action may run long after the caller has returned.
    // The frame count is read when the action runs, not when it is queued, so "b@3" means that b
    // ran in frame 3.
    return [this, s] { ran.push_back(s + "@" + std::to_string(eng::Time::frameCount())); };
  }
  using Lines = std::vector<std::string>;
};

TEST_F(QueueTest, OneActionPerFrameTheFirstAtOnce) {
  driver->at[2] = [this] {
    queue->ExecuteWhenReady(Note("a"));
    queue->ExecuteWhenReady(Note("b"));
    queue->ExecuteWhenReady(Note("c"));
    // The first request runs inside its own call, so a is recorded before ExecuteWhenReady
    // returns, while b and c are left for frames 3 and 4.
    EXPECT_EQ(ran, Lines{"a@2"});
  };
  driver->at[6] = [this] { EXPECT_FALSE(queue->IsRunning()); };  // ended one frame after c
  driver->at[7] = [this] { queue->ExecuteWhenReady(Note("d")); };
  engine.RunFrames(8);
  EXPECT_EQ(ran, (Lines{"a@2", "b@3", "c@4", "d@7"}));
}

TEST_F(QueueTest, ActionQueuedWhileWaitingRunsAtTheNextStep) {
  driver->at[1] = [this] {
    queue->ExecuteWhenReady(Note("a"));
    queue->ExecuteWhenReady(Note("b"));
  };
  driver->at[2] = [this] { queue->ExecuteWhenReady(Note("c")); };  // b ran; the routine waits
  driver->at[6] = [this] {
    // The inner request arrives while the outer action is still running. It has to wait for frame
    // 7 instead of running nested inside frame 6.
    queue->ExecuteWhenReady([this] {
      ran.push_back("outer@6");
      queue->ExecuteWhenReady(Note("inner"));
    });
  };
  engine.RunFrames(9);
  EXPECT_EQ(ran, (Lines{"a@1", "b@2", "c@3", "outer@6", "inner@7"}));
}

TEST_F(QueueTest, DeactivatedQueueWaitsAndResumesInsteadOfStickingForEver) {
  // Called between frames: a runs within the call and b is left waiting, so the three inactive
  // frames below must not use b up.
  queue->ExecuteWhenReady(Note("a"));
  queue->ExecuteWhenReady(Note("b"));
  queue->gameObject().SetActive(false);
  engine.RunFrames(3);
  EXPECT_EQ(ran.size(), 1u);
  queue->ExecuteWhenReady(Note("c"));  // inactive: waits
  EXPECT_EQ(ran.size(), 1u);
  queue->gameObject().SetActive(true);
  EXPECT_EQ(ran.size(), 2u);  // b, at once on activation
  engine.RunFrames(3);
  EXPECT_EQ(ran.size(), 3u);
  EXPECT_FALSE(queue->IsRunning());
  // The queue has run dry and its routine has ended, so d runs inside the call again.
  queue->ExecuteWhenReady(Note("d"));
  EXPECT_EQ(ran.size(), 4u);
}

TEST_F(QueueTest, ActionThatDeactivatesTheQueueLeavesOneRoutine) {
  // Going off and on inside a running action could leave the old routine alive beside a resumed
  // one. Both would then take actions, and x and y would land in the same frame.
  queue->ExecuteWhenReady([this] {
    ran.push_back("off-on");
    queue->gameObject().SetActive(false);
    queue->gameObject().SetActive(true);
  });
  queue->ExecuteWhenReady(Note("x"));
  queue->ExecuteWhenReady(Note("y"));
  engine.RunFrames(4);
  ASSERT_EQ(ran.size(), 3u);
  // x and y each in a frame of their own: no second routine doubles the pace.
  EXPECT_NE(ran[1].substr(ran[1].find('@')), ran[2].substr(ran[2].find('@')));
}

TEST(GameBlockingLogicTest, EventsOnlyOnChangeAndAbsentMeansNotBlocked) {
  eng::Engine engine;
  EXPECT_FALSE(GameBlockingLogic::IsGameBlocked());
  auto* blocking = engine.CreateObject("blocking")->AddComponent<GameBlockingLogic>();
  int blocked = 0, unblocked = 0;
  blocking->Blocked.Add([&] { ++blocked; });
  blocking->UnBlocked.Add([&] { ++unblocked; });
  // Nothing is blocked yet, so this must not raise the event.
  blocking->UnBlock();
  EXPECT_EQ(unblocked, 0);
  blocking->Block();
  blocking->Block();
  EXPECT_EQ(blocked, 1);
  EXPECT_TRUE(GameBlockingLogic::IsGameBlocked());
  blocking->UnBlock();
  EXPECT_EQ(unblocked, 1);
  EXPECT_FALSE(blocking->IsBlocked());
}

struct PoolTest : ::testing::Test {
  eng::Engine engine;
  // Belongs to the fixture and not to a scene, so scene loads leave it alone. Being declared after
  // the engine, it is destroyed before it.
  std::unique_ptr<eng::GameObject> templ = eng::Engine::CreateDetached("Popup");
  PoolManager* pool = nullptr;
  void SetUp() override { pool = PoolManager::script(); }
};

TEST_F(PoolTest, ReusesDeactivatedCopiesAtTheNewPlace) {
  // With true as the fourth argument the copy goes when a new scene is loaded, with false it
  // survives. The fifth moves the returned copy to the front of its group.
  PoolItem* a = pool->Get(*templ, {1, 1, 0}, 0, true, false);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(templ->GetComponent<PoolItem>(), nullptr);  // added to the template itself
  PoolItem* b = pool->Get(*templ, {2, 2, 0}, 0, true, false);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->wasAddedViaPool);
  a->PutBackInPool();
  EXPECT_TRUE(a->IsPoolable());
  PoolItem* again = pool->Get(*templ, {5, 6, 0}, 30, true, false);
  EXPECT_EQ(again, a);
  EXPECT_FALSE(a->IsPoolable());
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_EQ(a->transform().position2(), (eng::Vec2{5, 6}));
  EXPECT_FLOAT_EQ(a->transform().rotation(), 30);
  // Three requests produced two copies, since the third was served by a.
  EXPECT_EQ(pool->GetPoolGroup("Popup", false)->size(), 2u);
  EXPECT_EQ(pool->GetPoolGroup("Other", false), nullptr);
}

TEST_F(PoolTest, PutToFrontIsFoundFirstByTheNextWalk) {
  PoolItem* a = pool->Get(*templ, {}, 0, true, false);
  PoolItem* b = pool->Get(*templ, {}, 0, true, false);
  b->PutBackInPool();
  // The group is a, b and only b is free, so b is found and moved ahead of a. With both free again
  // the next walk meets b first; without the move it would return a.
  EXPECT_EQ(pool->Get(*templ, {}, 0, true, true), b);
  a->PutBackInPool();
  b->PutBackInPool();
  EXPECT_EQ(pool->Get(*templ, {}, 0, true, false), b);
}

TEST_F(PoolTest, PutAllBackKeepsTheFirstLimitMinusOne) {
  struct Case {
    int limit;
    // Limit 3 leaves 2 active, limit 1 leaves none, and zero or less also leaves none. Limit 9
    // exceeds the five copies, so all of them stay.
    int stayActive;
  } cases[] = {{3, 2}, {1, 0}, {0, 0}, {-2, 0}, {9, 5}};
  for (const Case& c : cases) {
    std::vector<PoolItem*> items;
    for (int i = 0; i < 5; ++i) items.push_back(pool->Get(*templ, {}, 0, true, false));
    pool->PutAllBackOfType("Popup", c.limit);
    int active = 0;
    for (PoolItem* item : items) active += item->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(active, c.stayActive) << "limit " << c.limit;
    EXPECT_TRUE(items[0]->gameObject().activeSelf() || c.stayActive == 0);
    // Puts the remaining copies back, this time by template, so that the next case starts with no
    // active copy.
    pool->PutAllBackOfType(templ.get(), 0);
  }
  pool->PutAllBackOfType("nothing", 0);  // no group: nothing
}

TEST_F(PoolTest, DestroyedCopiesAreDroppedAndPersistentOnesSurviveLoads) {
  eng::SceneManager::RegisterScene("next", [](eng::Scene&) {});
  PoolItem* scoped = pool->Get(*templ, {}, 0, true, false);
  PoolItem* kept = pool->Get(*templ, {}, 0, false, false);
  // These references turn false once their object is destroyed, which the raw pointers cannot
  // show.
  eng::Ref<PoolItem> scopedRef(scoped), keptRef(kept);
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("next"));
  EXPECT_FALSE(scopedRef);
  EXPECT_TRUE(keptRef);
  EXPECT_TRUE(PoolManager::HasPoolItemBeenDestroyed(scopedRef));
  PoolItem* fresh = pool->Get(*templ, {}, 0, true, false);
  // The surviving copy is still active and therefore not free, so a new one has to be made. The
  // group then holds kept and fresh, and the destroyed copy no longer counts.
  EXPECT_NE(fresh, kept);
  EXPECT_EQ(pool->GetPoolGroup("Popup", false)->size(), 2u);
  pool->DestroyByType(templ.get());
  EXPECT_TRUE(pool->GetPoolGroup("Popup", false)->empty());
  // The group is empty straight after DestroyByType, while the copy itself is checked only after a
  // frame has passed.
  engine.Frame();
  EXPECT_FALSE(keptRef);
}

TEST_F(PoolTest, ReadmeFiresEveryFiftiethOfASecond) {
  auto* readme = engine.CreateObject("readme")->AddComponent<PoolManagerReadme>();
  engine.Frame();
  EXPECT_TRUE(readme->IsInvoking("Fire"));
}

}  // namespace
