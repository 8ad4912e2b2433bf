/*
 * Checks how a fighter's motion becomes a push and what that push does to whoever receives it. The
 * sending side records the body's velocity at a physics step and computes a force from it; the
 * receiving side turns the force into lost life, knock-back, events and pop-ups. Most tests call
 * one side directly with chosen numbers, while the collision tests let two bodies meet so that
 * both sides run in order. Life, luck and armour are kept on the receiver between hits, so tests
 * reset or set them before they measure.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FighterFixture.h"
#include "engine/core/Random.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/world/effects/LevelHitFeedback.h"

namespace {

using eng::Vec2;

struct PushForceTest : test::FighterTest {
  PushForce* Push(Creature* c) { return c->pushForce.Get(); }
  // The hit pop-ups "Critical" and "ToughSkin", ready after a step.
  void PopUps() {
    hub = engine.CreateObject("LevelHitFeedback");
    auto* feedback = hub->AddComponent<LevelHitFeedback>();
    for (const char* name : {"Critical", "ToughSkin"}) {
      eng::GameObject* t = engine.CreateObject(name);
      t->transform().SetParent(&hub->transform(), false);
      (std::string(name) == "Critical" ? feedback->gfxCritical : feedback->gfxToughSkin)
          .Reset(t->AddComponent<LevelHitFeedbackGfx>());
    }
    Step();
  }
  // How many pop-ups of that name are shown (without a clip they stay shown).
  int shown(const std::string& name) {
    // Only active children count, and the name is compared as a prefix, so copies with something
    // added to the name are included.
    int n = 0;
    for (eng::Transform* c : hub->transform().children())
      if (c->gameObject().activeSelf() && c->gameObject().name.rfind(name, 0) == 0) ++n;
    return n;
  }
  eng::GameObject* hub = nullptr;
  // Records `v` as the body's velocity at a physics step.
  void Record(PushForce* p, Vec2 v) {
    p->GetRigidbody2D()->SetVelocity(v);
    p->FixedUpdateWithPause();
  }
};

struct PushCase {
  const char* what;
  Vec2 velocity;
  float angle;  // towards the other body
  float multiplier;
  float force;
  float forceRatio;
};

TEST_F(PushForceTest, HitForceFollowsSpeedAimAndMultiplier) {
  const PushCase cases[] = {
      {"at rest, opponent to the right", {0, 0}, 0, 1, 840, 0},
      {"at rest, opponent to the left", {0, 0}, 180, 1, 0, 0},
      {"at rest, opponent above, double strength", {0, 0}, 90, 2, 840, 0},
      {"moving straight away", {-10, 0}, 0, 1, 0, 0},
      {"moving straight at it at 10", {10, 0}, 0, 1, 70 * (4 + 12), 0.35f},
      {"just under full ratio", {28, 0}, 0, 1, 70 * (0.4f * 28 + 12), 0.98f},
      {"full ratio near 28.6", {28.6f, 0}, 0, 1, 70 * (0.4f * 28.6f + 12), 1},
      {"ratio capped at 1", {14.3f, 0}, 0, 4, 4 * 70 * (0.4f * 14.3f + 12), 1},
  };
  PushForce* p = Push(Fighter("a", {0, 0}));
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.what);
    p->multiplier = c.multiplier;
    Record(p, c.velocity);
    PushForce::Push push = p->ComputePush(c.angle);
    EXPECT_NEAR(push.force, c.force, 0.01f);
    EXPECT_NEAR(push.forceRatio, c.forceRatio, 1e-4f);
  }
  // The same velocity gave a force of 0 in the table, because the target was behind. With the aim
  // left out it is 70 x (4 + 12) = 1120, and dir still reports the leftward motion.
  p->useCollisionAngle = false;
  p->multiplier = 1;
  Record(p, {-10, 0});
  EXPECT_NEAR(p->ComputePush(0).force, 1120, 0.01f) << "without the collision angle the factor is 1";
  EXPECT_EQ(p->ComputePush(0).dir, -1);
}

// Life lost is (force - 500) x strength / 40, and LifeLost reports it both as a share of the full
// life and as an amount.
TEST_F(PushForceTest, ReceivedPushTakesLifeAndRaisesNoLifeOncePerReset) {
  PushForce* p = Push(Fighter("a", {0, 0}));
  std::vector<float> lost;
  int noLife = 0, changed = 0;
  p->LifeLost.Add([&](float ratio, float amount) { lost.push_back(ratio), lost.push_back(amount); });
  p->NoLife.Add([&] { ++noLife; });
  p->LifeChanged.Add([&] { ++changed; });

  p->GetPushForceFromAnother(0, 500, 1, nullptr, 1, false);
  EXPECT_TRUE(lost.empty()) << "a force of 500 takes no life";
  p->GetPushForceFromAnother(0, 900, 1, nullptr, 2, false);  // (900 - 500) x 2 / 40 = 20
  EXPECT_EQ(lost, (std::vector<float>{0.2f, 20}));
  EXPECT_FLOAT_EQ(p->GetLife(), 80);
  // Each of these hits is worth 100, so the first one already empties the remaining 80. The other
  // two still raise LifeChanged, which makes 1 + 3 = 4, but NoLife stays at one until a reset.
  for (int i = 0; i < 3; ++i) p->GetPushForceFromAnother(0, 4500, 1, nullptr, 1, false);
  EXPECT_EQ(p->GetLife(), 0) << "life never goes below 0";
  EXPECT_EQ(noLife, 1);
  EXPECT_EQ(changed, 4) << "LifeChanged follows every hit that takes life";
  p->ResetLife();
  EXPECT_EQ(p->GetLife(), 100);
  p->GetPushForceFromAnother(0, 4500, 1, nullptr, 1, false);
  EXPECT_EQ(noLife, 2) << "armed again by the reset";
}

TEST_F(PushForceTest, HardHitsShowTheCriticalPopUpAndSoftHitsTheToughSkinOne) {
  PopUps();
  PushForce* p = Push(Fighter("a", {2, 0}));
  struct Case {
    float force;
    int critical, tough;
  };
  // r = (force - 500) / 4000 of the full life: above 0.5 critical, below 0.1 tough skin, 0 nothing.
  // Pop-ups without a clip stay shown, so the counts add up.
  for (Case c : {Case{2600, 1, 0}, Case{1500, 1, 0}, Case{800, 1, 1}, Case{500, 1, 1}}) {
    p->ResetLife();
    p->GetPushForceFromAnother(0, c.force, 1, nullptr, 1, false);
    EXPECT_EQ(shown("Critical"), c.critical) << c.force;
    EXPECT_EQ(shown("ToughSkin"), c.tough) << c.force;
  }
}

// Luck is the chance that a hit which would take life takes none; a fighter without luck draws
// nothing from the random source, so runs without the upgrade repeat as before.
TEST_F(PushForceTest, ALuckyEscapeTakesNoLifeAndShowsTheToughSkinPopUp) {
  PopUps();
  PushForce* p = Push(Fighter("a", {2, 0}));
  // A hit of 2600 would normally show the critical pop-up. An escape replaces that with the
  // tough-skin one, besides keeping the life whole.
  p->luck = 1;
  p->GetPushForceFromAnother(0, 2600, 1, nullptr, 1, false);
  EXPECT_EQ(p->GetLife(), 100);
  EXPECT_EQ(shown("Critical"), 0);
  EXPECT_EQ(shown("ToughSkin"), 1);

  const struct {
    float luck;
    int minEscapes, maxEscapes;  // of 200 hits
  } cases[] = {{0, 0, 0}, {0.2f, 25, 55}, {1, 200, 200}};
  // A hit of 900 takes 10 life when it lands, so a life of exactly 100 marks an escape. At luck
  // 0.2 about 40 of 200 are expected, and the band leaves 15 on either side. The fixed seed makes
  // each run repeat.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.luck);
    p->luck = c.luck;
    eng::Random::InitState(11);
    int escapes = 0;
    for (int i = 0; i < 200; ++i) {
      p->ResetLife();
      p->GetPushForceFromAnother(0, 900, 1, nullptr, 1, false);
      if (p->GetLife() == 100) ++escapes;
    }
    EXPECT_GE(escapes, c.minEscapes);
    EXPECT_LE(escapes, c.maxEscapes);
  }
  // Notes the first number after the seed, seeds again and lets a hit pass without luck. If that
  // hit had drawn a number, the next value would be the second of the sequence.
  eng::Random::InitState(5);
  const float first = eng::Random::value();
  eng::Random::InitState(5);
  p->luck = 0;
  p->GetPushForceFromAnother(0, 900, 1, nullptr, 1, false);
  EXPECT_EQ(eng::Random::value(), first) << "no luck, no draw";
}

TEST_F(PushForceTest, KnockBackGrowsWithLifeLostAndArmourBlocksIt) {
  Creature* c = Fighter("a", {0, 0});
  PushForce* p = Push(c);
  eng::Rigidbody2D* body = p->GetRigidbody2D();
  auto* receiver = c->gameObject().AddComponent<PushForceReceiver>();
  int received = 0, applied = 0;
  p->ForceReceived.Add([&](float, Vec2, float, float, eng::GameObject*) { ++received; });
  receiver->ForceReceived.Add([&](float, Vec2, float, float, eng::GameObject*) { ++applied; });
  p->onlyReceiveForceIfLifeRatioIsBelow = 1;
  // Life is held still so that the hits themselves cannot change the life ratio the knock-back
  // depends on.
  p->canLoseLife = false;

  // The velocity is cleared first, so the result comes from this hit alone. The force acts on the
  // body during the following step, so reading the speed before it would miss the push.
  auto speedAfter = [&](float force) {
    body->SetVelocity({0, 0});
    p->GetPushForceFromAnother(0, force, 1, nullptr, 1, false);
    Step();
    return body->velocity().x;
  };
  EXPECT_EQ(speedAfter(1000), 0) << "full life: no knock-back";
  p->SetLife(100);
  // Writing the field directly lowers the current life but leaves the full life at 100, which
  // gives a ratio of one half. The force of 1000 then acts as 500, or a speed of 10 after 0.02 s.
  p->_life = 50;
  const float half = speedAfter(1000);
  EXPECT_NEAR(half, 500 * 0.02f, 1e-4f) << "half life: half the force";

  p->SetArmoured(true);
  // Life can be lost again, so the unchanged 50 is due to the armour. Unarmoured, a force of 5000
  // would be worth 112.5 life.
  p->canLoseLife = true;
  EXPECT_EQ(speedAfter(5000), 0);
  EXPECT_EQ(p->GetLife(), 50) << "armour takes no life";
  EXPECT_EQ(received, 3) << "ForceReceived is raised armoured or not";
  EXPECT_EQ(applied, 3);
}

TEST_F(PushForceTest, CollisionPushesTheOtherAfterThePhysicsStepFromTheRecordedVelocity) {
  Creature* a = Fighter("a", {-1.2f, 0});
  Creature* b = Fighter("b", {1.2f, 0});
  PushForce* pa = Push(a);
  PushForce* pb = Push(b);
  pb->onlyReceiveForceIfLifeRatioIsBelow = 1;  // every lost bit of life knocks b back
  std::vector<float> forces;
  pb->ForceReceived.Add([&](float angle, Vec2, float force, float, eng::GameObject* other) {
    EXPECT_NEAR(angle, 0, 1);
    EXPECT_EQ(other, &a->gameObject());
    forces.push_back(force);
  });
  pa->GetRigidbody2D()->SetVelocity({10, 0});
  // The loop stops at the first push, so later contacts cannot add entries. Thirty steps at speed
  // 10 cover 6 units, more than the 2.4 between the centres.
  for (int i = 0; i < 30 && forces.empty(); ++i) Step();
  ASSERT_EQ(forces.size(), 1u);
  // The force should be near 1120. A velocity read after the bodies had slowed each other would
  // give less, down to 840 at rest.
  EXPECT_NEAR(forces[0], 70 * (0.4f * 10 + 12), 30) << "a's speed just before the contact";
  EXPECT_LT(pb->GetLife(), 100);
}

TEST_F(PushForceTest, BodyWithoutPushForceGetsTheFullForceAndItsReceiverIsTold) {
  Creature* a = Fighter("a", {-1.2f, 0});
  eng::GameObject* box = engine.CreateObject("box");
  box->transform().SetPosition(Vec2{1.2f, 0});
  auto* boxBody = box->AddComponent<eng::Rigidbody2D>();
  box->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
  auto* receiver = box->AddComponent<PushForceReceiver>();
  int told = 0;
  receiver->ForceReceived.Add([&](float, Vec2, float, float, eng::GameObject*) { ++told; });
  a->pushForce->GetRigidbody2D()->SetVelocity({10, 0});
  for (int i = 0; i < 30 && told == 0; ++i) Step();
  EXPECT_EQ(told, 1);
  // The speed is taken after the receiver was told, so it may already include the contact itself.
  // The gain over the next step is what shows the added force.
  const float before = boxBody->velocity().x;
  Step();
  EXPECT_GT(boxBody->velocity().x, before + 5) << "the push adds its force at the next step";
}

TEST_F(PushForceTest, RegenerationStartsAfterTheDelayAndRaisesEveryFrameAtFullLife) {
  PushForce* p = Push(Fighter("a", {0, 0}));
  p->canRegenerateStrength = true;
  p->SetLife(100);                                            // 6 s for a full refill
  p->GetPushForceFromAnother(0, 2500, 1, nullptr, 1, false);  // 50 lost
  Step(30);                                                   // 0.6 s: still waiting
  EXPECT_FLOAT_EQ(p->GetLife(), 50);
  Step(60);  // 1.2 s later
  EXPECT_GT(p->GetLife(), 50);
  // Eight seconds are more than the three that half a refill takes, so the life has to stop at
  // exactly 100 and not run past it.
  Step(400);
  EXPECT_EQ(p->GetLife(), 100);
  int changed = 0;
  p->LifeChanged.Add([&] { ++changed; });
  Step(3);
  EXPECT_EQ(changed, 3);
}

}  // namespace
