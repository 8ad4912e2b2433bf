/*
 * Drives single fish and a whole school around a trigger area whose top edge is at y 2. Lone fish
 * are set up by hand to check falling, turning and losing a target. For the school, an item enters
 * through the abyss, the school turns part of its fish into followers of that item, and they roam
 * again once it leaves. Spawning and some reactions take place in later frames, so the number of
 * frames run before each check matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/framework/ExecutionManager.h"
#include "game/framework/pause/PauseManager.h"
#include "game/world/water/Abyss.h"
#include "game/world/water/AbyssItem.h"
#include "game/world/water/Fish.h"
#include "game/world/water/Piranha.h"
#include "game/world/water/PiranhaInstantiator.h"
#include "tests/game/world/PausedWorld.h"

namespace {

struct FishTest : test::PausedWorld {
  FishTest() {
    // A fixed seed makes the random choices repeat from run to run. The school tests still check
    // ranges, so they do not depend on one exact draw.
    eng::Random::InitState(7);
    eng::GameObject* areaObject = engine.CreateObject("Area");
    area = areaObject->AddComponent<eng::BoxCollider2D>();
    area->SetIsTrigger(true);
    area->SetSize({10, 4});  // top at y 2
    fishTemplate = eng::Engine::CreateDetached("Piranha");
    fishTemplate->AddComponent<Piranha>();
  }
  PiranhaInstantiator* MakeSchool() {
    engine.CreateObject("queue")->AddComponent<ExecutionManager>();
    zone = engine.CreateObject("Zone")->AddComponent<Abyss>();
    auto* school = engine.CreateObject("School")->AddComponent<PiranhaInstantiator>();
    // The template carries a Piranha, which is found here through its base type Fish.
    school->_prefabFish = fishTemplate->GetComponent<Fish>();
    school->_container.Reset(area);
    school->_abyss.Reset(zone);
    return school;
  }
  // Counts the fish that both are in FOLLOW mode and have this very target; empty references are
  // skipped.
  int Following(PiranhaInstantiator* school, eng::GameObject* target) {
    int n = 0;
    for (auto& f : school->GetFishes())
      if (f && f->currMode == Fish::Mode::FOLLOW && f->target.Get() == target) ++n;
    return n;
  }

  eng::BoxCollider2D* area = nullptr;
  Abyss* zone = nullptr;
  std::unique_ptr<eng::GameObject> fishTemplate;
};

TEST_F(FishTest, LeaderAndAttackerCountsOfASchoolOfFifteen) {
  struct Case {
    float r;
    int leaders, attackers;
  } cases[] = {{0, 1, 0},    {0.1f, 1, 0},    {0.2f, 1, 2}, {0.3f, 2, 3},
               {0.5f, 3, 6}, {0.999f, 7, 13}, {1, 7, 14}};
  // The rows fit the whole part of r x 15: at r 0.5 that is 7, giving 7 - 1 = 6 attackers and 7 /
  // 2 = 3 leaders. At r 0 the attackers stop at 0, while one leader always remains.
  for (const Case& c : cases) {
    EXPECT_EQ(PiranhaInstantiator::LeaderCount(c.r, 15), c.leaders) << c.r;
    EXPECT_EQ(PiranhaInstantiator::AttackerCount(c.r, 15), c.attackers) << c.r;
  }
  // The bound is exclusive: 0.001 itself is no longer rare.
  EXPECT_TRUE(Piranha::IsRare(0.0009f));
  EXPECT_FALSE(Piranha::IsRare(0.001f));
}

TEST_F(FishTest, AFishAboveItsAreaFallsBackFasterTheLongerItIsOut) {
  eng::GameObject* go = engine.CreateObject("fish");
  go->transform().SetPosition(eng::Vec2{0, 5});
  auto* fish = go->AddComponent<Fish>();
  fish->container.Reset(area);
  fish->thruttleSpeed = 0;  // only the fall moves it
  fish->SetMode(Fish::Mode::ACT_ON_YOUR_OWN);
  // With a fall speed of 14 x time, half a second covers 7 x 0.25 = 1.75 units, from y 5 to about
  // 3.25. That is still above the area, so the speed can be measured.
  engine.RunSeconds(0.5f);
  const float y = go->transform().position().y;
  ASSERT_GT(y, 2) << "still above";
  engine.Frame();
  const float step = eng::Time::fixedDeltaTime();
  // The speed is the distance of one frame over one fixed step. The tolerance allows the time
  // above water to be off by two steps.
  EXPECT_NEAR((go->transform().position().y - y) / step, -7, 14 * 2 * step) << "about 7 units/s at 0.5 s";
  // Back inside the area, a single frame must clear the time, or the next fall would start at the
  // old speed.
  go->transform().SetPosition(eng::Vec2{0, 0});
  engine.Frame();
  EXPECT_FLOAT_EQ(fish->TimeAboveWater(), 0);
}

TEST_F(FishTest, FollowersOfAVanishedTargetStartRoamingAndTurnAtTheirRate) {
  eng::GameObject* leader = engine.CreateObject("leader");
  leader->transform().SetPosition(eng::Vec2{0, 3});  // straight up: 90 degrees
  eng::GameObject* go = engine.CreateObject("fish");
  auto* fish = go->AddComponent<Fish>();
  fish->container.Reset(area);
  fish->turn = 10;
  fish->SetMode(Fish::Mode::FOLLOW);
  fish->target.Reset(leader);
  engine.Frame();
  // The target is at 90 degrees, but turn limits the first frame to 10.
  EXPECT_NEAR(fish->CurrentAngle(), 10, 1e-3f);
  EXPECT_NEAR(go->transform().rotation(), 10, 1e-3f);
  // The target reference empties with the leader, and the fish notices it on its next frame.
  eng::DestroyImmediate(leader);
  engine.Frame();
  EXPECT_EQ(fish->currMode, Fish::Mode::ACT_ON_YOUR_OWN);
}

TEST_F(FishTest, SchoolSpawnsThreePerFrameThenChasesWhatFallsIn) {
  PiranhaInstantiator* school = MakeSchool();
  engine.Frame();  // starts; spawning waits a frame
  EXPECT_TRUE(school->GetFishes().empty());
  engine.Frame();
  EXPECT_EQ(school->GetFishes().size(), 3u);
  // Six more frames at three each allow up to 3 + 18 = 21 fish, enough for the largest school of
  // 19.
  engine.RunFrames(6);
  const size_t count = school->GetFishes().size();
  EXPECT_GE(count, 15u);
  EXPECT_LE(count, 19u);
  int roaming = 0;
  for (auto& f : school->GetFishes()) {
    EXPECT_EQ(f->transform().parent(), nullptr) << "fish are scene-root objects";
    if (f->currMode == Fish::Mode::ACT_ON_YOUR_OWN) ++roaming;
  }
  EXPECT_GE(roaming, 1);

  AbyssItem* item = engine.CreateObject("Item")->AddComponent<AbyssItem>();
  zone->FallIntoAbyss(item);
  const int chasing = Following(school, &item->gameObject());
  const int n = static_cast<int>(count);
  // For 15 fish this allows 6 to 14 chasers, the attacker counts for r 0.5 and r 1 in the table
  // test.
  EXPECT_GE(chasing, n / 2 - 1);
  EXPECT_LE(chasing, n - 1);
  for (auto& f : school->GetFishes()) {
    if (f->target.Get() == &item->gameObject()) {
      EXPECT_FLOAT_EQ(f->speedModfier, 1.25f);
    }
  }

  item->LeaveAbyss();  // brought back to life: its chasers roam
  EXPECT_EQ(Following(school, &item->gameObject()), 0);
  engine.RunSeconds(5.1f);
  for (auto& f : school->GetFishes()) EXPECT_FLOAT_EQ(f->speedModfier, 1) << "the idle cycle is back";
}

TEST_F(FishTest, AnItemGoneBeforeItsQueuedReactionStartsNoAttack) {
  PiranhaInstantiator* school = MakeSchool();
  engine.RunFrames(10);
  AbyssItem* first = engine.CreateObject("First")->AddComponent<AbyssItem>();
  AbyssItem* second = engine.CreateObject("Second")->AddComponent<AbyssItem>();
  zone->FallIntoAbyss(first);   // reacts at once
  zone->FallIntoAbyss(second);  // stops the first attack; its reaction waits for the next frame
  EXPECT_EQ(school->PendingAttacks(), 1u);
  // Destroyed before any frame runs, so the queued reaction finds its item gone and has to be
  // dropped.
  eng::DestroyImmediate(&second->gameObject());
  engine.RunFrames(2);
  EXPECT_EQ(school->PendingAttacks(), 0u);
  int chasedTwice = 0;  // a second attack would have raised some chasers of the first to 1.5
  for (auto& f : school->GetFishes()) chasedTwice += f->speedModfier > 1.3f ? 1 : 0;
  EXPECT_EQ(chasedTwice, 0);
  // The references are copied out because the school is destroyed next. Its fish have no parent,
  // so they do not go as its children and the instantiator has to remove them itself.
  std::vector<eng::Ref<Fish>> fishes = school->GetCloneList();
  eng::DestroyImmediate(&school->gameObject());
  engine.Frame();
  for (auto& f : fishes) EXPECT_FALSE(f) << "the school goes with its instantiator";
}

}  // namespace
