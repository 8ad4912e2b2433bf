// The chest segment on a bare copy (a chest creature, its push receiver, a reward screen template)
// and the rope pairs on bare creatures, in a world without gravity.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/fighters/enemies/AIChest.h"
#include "game/world/hazards/Rope.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/ui/overlays/screens/OverlayBossReward.h"
#include "game/world/segments/BossInstantiatorWithRope.h"
#include "game/world/segments/ChestSegment.h"
#include "game/world/segments/CreatureInstantiatorWithRope.h"
#include "game/world/segments/SegmentStartPosition.h"
#include "PausedWorld.h"

namespace {

// Holds what the tests and their segments share: a detached reward screen that the segments point
// at, and two counters raised by the segments' events. The overlay gets its sorting canvas here,
// so the template is complete before a segment uses it.
struct ChestSegmentTest : test::PausedWorld {
  ChestSegmentTest() {
    rewardTemplate = eng::Engine::CreateDetached("OverlayBossReward");
    rewardTemplate->AddComponent<eng::Canvas>();
    auto* overlay = rewardTemplate->AddComponent<OverlayBossReward>();
    overlay->canvasForSorting = rewardTemplate->GetComponent<eng::Canvas>();
  }
  // The destructor body runs before the members are destroyed, so the engine goes down while the
  // template and the counters captured by the event handlers still exist.
  ~ChestSegmentTest() override { engine.Shutdown(); }
  // Builds a segment under an inactive root, so that no component starts before its fields are
  // wired. The order matters: deactivate the root, attach the children, add the components, set
  // the references, activate.
  ChestSegment* MakeSegment() {
    eng::GameObject* root = engine.CreateObject("ChestSegment");
    root->SetActive(false);
    eng::GameObject* start = engine.CreateObject("Start");
    start->transform().SetParent(&root->transform(), false);
    eng::GameObject* chestObject = engine.CreateObject("Chest");
    // Parented before its components are added, so they join an object that is already inactive
    // through its root.
    chestObject->transform().SetParent(&root->transform(), false);
    chestObject->AddComponent<eng::Rigidbody2D>();
    auto* chest = chestObject->AddComponent<AIChest>();
    auto* receiver = chestObject->AddComponent<PushForceReceiver>();
    auto* segment = root->AddComponent<ChestSegment>();
    segment->_startPositions.emplace_back(start->AddComponent<SegmentStartPosition>());
    segment->chest = chest;
    segment->chestPushForceReceiver = receiver;
    segment->overlayReward = rewardTemplate->GetComponent<OverlayBossReward>();
    // Both handlers capture the fixture, so the counts add up over all segments made in one test
    // and are not reset by a second MakeSegment.
    segment->EnemyCleared.Add([this](Creature*) { ++enemyCleared; });
    segment->Completed.Add([this] { ++completed; });
    root->SetActive(true);
    // One frame passes after activation, so a test gets a segment that is already running.
    engine.Frame();
    return segment;
  }
  int Screens() { return OverlayManager::script()->GetNumberOfVisibleOverlays(); }

  std::unique_ptr<eng::GameObject> rewardTemplate;
  int enemyCleared = 0;
  int completed = 0;
};

TEST_F(ChestSegmentTest, TheFirstPushOpensOneRewardScreenAndItsClosingCompletesTheSegment) {
  ChestSegment* segment = MakeSegment();
  PushForceReceiver* receiver = segment->chestPushForceReceiver.Get();
  receiver->ApplyForce(0, {5, 0}, 900, 1, nullptr);
  engine.RunSeconds(0.1f);
  // The second push lands while the first one's wait is still running. If it were handled too,
  // enemyCleared would be 2 and a second screen would show up in the later counts.
  receiver->ApplyForce(0, {5, 0}, 900, 1, nullptr);
  EXPECT_TRUE(segment->chest->HasDied());
  EXPECT_EQ(enemyCleared, 1) << "the chest counts like any kill";
  EXPECT_EQ(completed, 0) << "but does not end the segment";
  EXPECT_EQ(Screens(), 0);
  // The wait is game time and does not follow the pause layers.
  pause->PauseAll();
  // Brings the time since the first push to 0.45 s. No screen at 0.1 s and one at 0.45 s puts the
  // wait between the two, and it has to run out while every pause layer is held.
  engine.RunSeconds(0.35f);
  EXPECT_EQ(Screens(), 1);
  pause->ResumeAll();
  // A further second leaves ample time for a screen from the second push, had it queued one.
  engine.RunSeconds(1);
  EXPECT_EQ(Screens(), 1) << "one chest, one reward screen";
  EXPECT_EQ(completed, 0);
  // No frame runs between Close and the checks, so completion has to happen inside the closing
  // call.
  segment->GetOverlay()->Close();
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(segment->WasCompleted());
}

TEST_F(ChestSegmentTest, ASegmentGoneBeforeItsRewardScreenClosesNeverCompletes) {
  ChestSegment* segment = MakeSegment();
  segment->chestPushForceReceiver->ApplyForce(0, {5, 0}, 900, 1, nullptr);
  engine.RunSeconds(0.5f);
  Overlay* screen = segment->GetOverlay();
  ASSERT_NE(screen, nullptr);
  // The segment is the way to reach the screen, so a reference is taken before the segment goes.
  // The screen has to outlive it, because Close is called on it afterwards.
  const eng::Ref<Overlay> screenRef(screen);
  eng::DestroyImmediate(&segment->gameObject());
  screenRef->Close();
  // The handler that raises this counter belongs to the fixture and is still alive, so 0 means
  // that the closing screen no longer reaches the destroyed segment.
  EXPECT_EQ(completed, 0);

  // Destroyed during the wait: no screen opens at all.
  ChestSegment* second = MakeSegment();
  second->chestPushForceReceiver->ApplyForce(0, {5, 0}, 900, 1, nullptr);
  // No frame runs between the push and the destruction, so the wait has begun but cannot have
  // ended. The 0.6 s that follow are longer than the 0.45 s within which a living segment opens
  // its screen.
  eng::DestroyImmediate(&second->gameObject());
  engine.RunSeconds(0.6f);
  // Also relies on the first screen having been closed above, since the count covers the visible
  // overlays of both segments.
  EXPECT_EQ(Screens(), 0);
}

TEST_F(ChestSegmentTest, AChestWithNoRewardScreenToOpenStillEndsItsSegment) {
  ChestSegment* segment = MakeSegment();
  // Removed after the segment has started but before the push, so this covers a reference that is
  // empty when the reward is due.
  segment->overlayReward = nullptr;
  segment->chestPushForceReceiver->ApplyForce(0, {5, 0}, 900, 1, nullptr);
  engine.RunSeconds(0.2f);
  EXPECT_EQ(completed, 0) << "the reward's wait comes first";
  engine.RunSeconds(0.4f);
  EXPECT_EQ(completed, 1) << "the run is not left waiting for a screen that never opens";
  EXPECT_EQ(Screens(), 0);
}

TEST_F(ChestSegmentTest, ARopePairStaysWithinItsStartingDistanceAndIsDrawnBehindTheFirstCreature) {
  // Makes a detached template that the pairs copy from. Gravity is off on the body itself, and the
  // collider lets the joint's enableCollision matter.
  auto creature = [&](const char* name, int order) {
    std::unique_ptr<eng::GameObject> t = eng::Engine::CreateDetached(name);
    auto* body = t->AddComponent<eng::Rigidbody2D>();
    body->SetGravityScale(0);
    t->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
    t->AddComponent<Creature>();
    t->AddComponent<eng::SortingGroup>()->sortingOrder = order;
    return t;
  };
  // The orders 20 and 5 tell the two creatures apart: a rope ten below the first is at 10, ten
  // below the second it would be at -5.
  auto first = creature("Bear", 20);
  auto second = creature("Boar", 5);
  auto ropeTemplate = eng::Engine::CreateDetached("Rope");
  auto* rope = ropeTemplate->AddComponent<Rope>();
  rope->_line = ropeTemplate->AddComponent<eng::LineRenderer>();

  // Both instantiator types go through the same checks, so the boss variant has to keep everything
  // the plain pair promises.
  for (bool boss : {false, true}) {
    SCOPED_TRACE(boss ? "boss pair" : "pair");
    eng::GameObject* segment = engine.CreateObject("Segment");
    eng::GameObject* holder = engine.CreateObject("Pair");
    holder->transform().SetParent(&segment->transform(), false);
    // Kept inactive until the positions, prefabs and rope are set, because activation is what
    // creates the pair.
    holder->SetActive(false);
    eng::GameObject* a = engine.CreateObject("Pos1");
    a->transform().SetParent(&holder->transform(), false);
    // The positions at x -3 and 3 are 6 units apart, which is the distance expected on the joint
    // below.
    a->transform().SetPosition(eng::Vec2(-3, 1));
    eng::GameObject* b = engine.CreateObject("Pos2");
    b->transform().SetParent(&holder->transform(), false);
    b->transform().SetPosition(eng::Vec2(3, 1));
    CreatureInstantiatorWithRope* pair = boss ? holder->AddComponent<BossInstantiatorWithRope>()
                                              : holder->AddComponent<CreatureInstantiatorWithRope>();
    pair->_pos1 = a;
    pair->_pos2 = b;
    pair->_prefabCreature1 = first->GetComponent<Creature>();
    pair->_prefabCreature2 = second->GetComponent<Creature>();
    pair->_prefabRope = rope;
    holder->SetActive(true);

    // Read straight after SetActive with no frame in between, so the pair and its rope must be
    // created within the activation.
    Creature* one = pair->First();
    Creature* two = pair->Second();
    ASSERT_TRUE(one && two && pair->GetRope());
    EXPECT_EQ(one->transform().parent(), &segment->transform()) << "they belong to the segment copy";
    EXPECT_EQ(pair->GetRope()->transform().parent(), &segment->transform());
    EXPECT_EQ(one->transform().position2(), eng::Vec2(-3, 1));
    auto* joint = one->GetComponent<eng::DistanceJoint2D>();
    ASSERT_NE(joint, nullptr);
    EXPECT_FLOAT_EQ(joint->distance, 6);
    EXPECT_TRUE(joint->maxDistanceOnly);
    EXPECT_TRUE(joint->enableCollision);
    EXPECT_EQ(pair->GetRope()->joint.Get(), joint);
    EXPECT_EQ(pair->GetRope()->_line->sortingOrder, 10) << "ten below the first creature";

    // Pulled apart they stay within 6 units; pushed together they come closer.
    one->GetComponent<eng::Rigidbody2D>()->SetVelocity({-20, 0});
    two->GetComponent<eng::Rigidbody2D>()->SetVelocity({20, 0});
    float farthest = 0;
    for (int i = 0; i < 60; ++i) {
      engine.Frame();
      farthest = std::max(farthest, (one->transform().position2() - two->transform().position2()).length());
    }
    EXPECT_LE(farthest, 6.1f);
    // Closing at 20 units/s for 0.2 s covers about 4 units, so a gap below 5 is reached easily
    // unless the joint also holds a minimum distance.
    one->GetComponent<eng::Rigidbody2D>()->SetVelocity({10, 0});
    two->GetComponent<eng::Rigidbody2D>()->SetVelocity({-10, 0});
    engine.RunSeconds(0.2f);
    EXPECT_LT((one->transform().position2() - two->transform().position2()).length(), 5.0f);
    // Needed before the next round, whose creatures start at the same two positions and would
    // otherwise collide with these.
    eng::DestroyImmediate(segment);  // the pair and its rope with it
  }
}

}  // namespace
