// The fighter's drawn legs (the leg-control queries, a foot that comes off) and the player's air
// time, on the fighter fixture's virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FighterFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/fighters/body/AirtimeDetection.h"
#include "game/fighters/body/Leg.h"
#include "game/fighters/body/LegControl.h"
#include "game/fighters/eating/EatEffectBreakOff.h"
#include "engine/audio/SoundSource.h"
#include "game/fighters/player/Player.h"
#include "game/sound/RandomSound.h"
#include "game/framework/pause/PauseManager.h"
#include "game/modes/Stat.h"

namespace {

using eng::Vec2;

// Rigs built here have hips and step positions but no foot object or line renderer, so the queries
// work on nothing but the numbers a test passes in.
struct LegsTest : test::FighterTest {
  // A leg control with one leg per (root, step) pair; roots are world positions of hip objects.
  LegControl* Legs(const std::vector<std::pair<Vec2, Vec2>>& legs) {
    eng::GameObject* body = engine.CreateObject("body");
    auto* control = body->AddComponent<LegControl>();
    for (size_t i = 0; i < legs.size(); ++i) {
      eng::GameObject* hip = engine.CreateObject("hip" + std::to_string(i));
      hip->transform().SetParent(&body->transform(), false);
      // The position is set after the parenting, so the first value of a pair is where the hip
      // stands in the world, not an offset from the body.
      hip->transform().SetPosition(legs[i].first);
      auto* leg = hip->AddComponent<Leg>();
      leg->SetStepTo(legs[i].second);
      control->_legs.emplace_back(leg);
    }
    return control;
  }
  // Turns a query's answer into its place in the list, so a table row can name the expected leg by
  // number. A null answer or a leg of another control gives -1, which no row expects.
  static int IndexOf(const LegControl& control, const Leg* leg) {
    for (size_t i = 0; i < control._legs.size(); ++i)
      if (control._legs[i].Get() == leg) return static_cast<int>(i);
    return -1;
  }
};

// Left and right go by the root: in "ties" both roots are at x 0 while the steps are at 0.5 and
// -0.5, and both queries still answer leg 0. The distance from the best position is the horizontal
// gap between step and root, so "spread" compares 0.5 with 0.2 and picks leg 0.
TEST_F(LegsTest, QueriesPickTheFirstLegOnTiesTable) {
  struct Case {
    const char* what;
    std::vector<std::pair<Vec2, Vec2>> legs;  // (root, step)
    int furthestFromBest, left, right, furthestFromPoint, closestToPoint;
  } cases[] = {
      {"spread", {{{-1, 0}, {-1.5f, -1}}, {{1, 0}, {1.2f, -1}}}, 0, 0, 1, 1, 0},
      {"ties", {{{0, 0}, {0.5f, -1}}, {{0, 0}, {-0.5f, -1}}}, 0, 0, 0, 0, 1},
      {"same step", {{{-1, 0}, {0, -1}}, {{1, 0}, {0, -1}}}, 0, 0, 1, 0, 0},
      {"three", {{{0, 0}, {0, -1}}, {{-2, 0}, {-2, -1}}, {{2, 0}, {3, -1}}}, 2, 1, 2, 2, 1},
  };
  // Distances to this point are measured from the steps. In "three" they are 1.5, 0.5 and 4.5, so
  // leg 1 is the closest and leg 2 the furthest.
  const Vec2 point{-1.5f, -1};
  for (const Case& c : cases) {
    LegControl* control = Legs(c.legs);
    EXPECT_EQ(IndexOf(*control, control->GetFootFurthesAwayFromItsBestXPosition()), c.furthestFromBest) << c.what;
    EXPECT_EQ(IndexOf(*control, control->GetLegFurthestToTheLeft()), c.left) << c.what;
    EXPECT_EQ(IndexOf(*control, control->GetLegFurthestToTheRight()), c.right) << c.what;
    EXPECT_EQ(IndexOf(*control, control->GetFootFurthesAwayFrom(point)), c.furthestFromPoint) << c.what;
    EXPECT_EQ(IndexOf(*control, control->GetFootClosestTo(point)), c.closestToPoint) << c.what;
  }
  // With no legs to choose from, the queries give null and the foot centre falls back to the
  // origin, so callers have to check the pointer.
  LegControl* none = Legs({});
  EXPECT_EQ(none->GetLegFurthestToTheLeft(), nullptr);
  EXPECT_EQ(none->GetFootClosestTo(point), nullptr);
  EXPECT_EQ(none->GetFootCenter(), (Vec2{0, 0}));
}

TEST_F(LegsTest, AFootBrokenOffIsLeftToItsBodyNotPutBackOnTheStep) {
  Creature* fighter = Fighter("fighter", {0, 0}, "Enemy", false);
  eng::GameObject& root = fighter->gameObject();
  eng::GameObject* hip = engine.CreateObject("hip");
  hip->transform().SetParent(&root.transform(), false);
  hip->transform().SetLocalPosition(Vec2{0, -0.3f});
  eng::GameObject* foot = engine.CreateObject("foot");
  foot->transform().SetParent(&root.transform(), false);
  foot->transform().SetLocalPosition(Vec2{0, -1});
  // Without gravity the foot moves only when a leg places it or when it is given a velocity, so
  // the fall below comes from the velocity alone.
  foot->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
  foot->AddComponent<eng::BoxCollider2D>();
  auto* piece = foot->AddComponent<EatEffectBreakOff>();
  auto* leg = hip->AddComponent<Leg>();
  leg->_foot = foot;
  leg->_lineRenderer = hip->AddComponent<eng::LineRenderer>();
  // The fighter is switched on only now, once the leg has its foot and line renderer, so the first
  // step already sees the complete rig.
  root.SetActive(true);
  Step();
  EXPECT_EQ(foot->transform().position2(), (Vec2{0, -1})) << "an attached foot stands on its step";

  piece->SetRatio(1);
  // Ten steps of 0.02 s at speed 5 carry the foot about 1 unit down, from -1 to about -2. If the
  // leg still placed it, it would be back at -1 after each step.
  piece->body()->SetVelocity({0, -5});
  Step(10);
  EXPECT_LT(foot->transform().position2().y, -1.5f) << "the torn-off foot falls away";
  EXPECT_EQ(leg->GetStepPos(), (Vec2{0, -1}));

  // Coming back to life has to undo both effects of the break: the foot is a child of the fighter
  // again, and the leg takes over its position.
  fighter->Resurect({0, 0}, 0);
  Step();
  EXPECT_EQ(foot->transform().parent(), &root.transform());
  EXPECT_EQ(foot->transform().position2(), leg->GetStepPos()) << "grown back, it stands on its step again";
}

// Drags a two-legged body over a floor and watches the step counter. The step taken from an even
// count sets the volume, the one from an odd count leaves it alone. The rows fit 0.03 per unit of
// speed, capped at 0.6: speed 10 gives 0.3, and 20 and 30 both give 0.6.
TEST_F(LegsTest, EverySecondStepThatFindsGroundSoundsLouderWithSpeed) {
  const int groundLayer = 8;
  eng::GameObject* floor = engine.CreateObject("floor");
  floor->SetLayer(groundLayer);
  // The box is 1 high and centred at -1.5, so its top is at -1, the height of the steps. The hips
  // at 0 reach it with a leg length of 1.5.
  floor->transform().SetPosition(Vec2{0, -1.5f});
  floor->AddComponent<eng::BoxCollider2D>()->SetSize({400, 1});
  eng::GameObject* sound = engine.CreateObject("steps");
  auto* source = sound->AddComponent<eng::SoundSource>();
  auto* steps = sound->AddComponent<RandomSound>();
  steps->_sounds.emplace_back(source);
  struct Case {
    float speed;  // to the left: any leftward speed steps at a lag of 0.15
    float volume;
  } cases[] = {{-20, 0.6f}, {-10, 0.3f}, {-30, 0.6f}};
  for (const Case& c : cases) {
    LegControl* control = Legs({{{-0.25f, 0}, {-0.25f, -1}}, {{0.25f, 0}, {0.25f, -1}}});
    eng::GameObject& body = control->gameObject();
    for (auto& leg : control->_legs) leg->SetLength(1.5f);
    control->ground = eng::LayerMask(1 << groundLayer);
    control->_steps = steps;
    auto* rb = body.AddComponent<eng::Rigidbody2D>();
    rb->SetGravityScale(0);
    control->_rigidbody = rb;
    Step();
    int sounded = 0, silent = 0;
    for (int frame = 0; frame < 12; ++frame) {
      // The velocity is set again before every step to hold the speed steady. Even the slowest row
      // moves 0.2 in 0.02 s, more than the lag of 0.15.
      rb->SetVelocity({c.speed, 0});
      // No step produces a volume of -1, so finding it unchanged afterwards shows that this frame
      // did not touch the source.
      source->volume = -1;
      const int before = control->StepId();
      Step();
      if (control->StepId() == before) continue;
      if (before % 2 == 0) {
        ++sounded;
        EXPECT_NEAR(source->volume, c.volume, 1e-5f) << "speed " << c.speed;
      } else {
        ++silent;
        EXPECT_EQ(source->volume, -1) << "an odd step is silent";
      }
    }
    EXPECT_GE(sounded, 3) << "speed " << c.speed;
    EXPECT_GE(silent, 3) << "speed " << c.speed;
    // The sound source is shared by the rows, so the old body has to go before the next one starts
    // stepping.
    eng::Destroy(&body);
    Step();
  }
  LegControl* quiet = Legs({{{-0.25f, 0}, {-3, -1}}});
  quiet->ground = eng::LayerMask(1 << groundLayer);
  Step(3);
  EXPECT_EQ(quiet->StepId(), 0) << "without a sound the steps are not counted";
}

struct AirtimeTest : test::FighterTest {
  // The detector's clock depends on a pause layer, so a manager is set up with one layer that is
  // both its default and its whole list. PauseAll then stops exactly this layer.
  AirtimeTest() {
    pause = engine.CreateObject("pause")->AddComponent<PauseManager>();
    pause->SetDefaultLayer(&game);
    pause->allLayers = {&game};
    longest.id = "airtime_test";
  }
  // The detector stays at the origin and is not attached to the player. The closing step lets it
  // run once before a test sends it trigger events. A null player is accepted.
  AirtimeDetection* Detector(Player* player) {
    eng::GameObject* go = engine.CreateObject("airtime");
    go->AddComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
    auto* air = go->AddComponent<AirtimeDetection>();
    air->character = player;
    air->_longestAirTime = &longest;
    Step();
    return air;
  }
  PauseLayer game;
  PauseManager* pause = nullptr;
  Stat longest;
};

TEST_F(AirtimeTest, FlyingCountsPauseAwareStepsAndRaisesTheLongestOnly) {
  Player* player = Fighter<Player>("player", {5, 5}, "Player");
  AirtimeDetection* air = Detector(player);
  eng::GameObject* ground = engine.CreateObject("ground");
  auto* groundCollider = ground->AddComponent<eng::BoxCollider2D>();

  // The trigger handlers are called directly here, so the moments of take-off and landing are
  // exact and do not depend on the physics.
  air->OnTriggerExit(*groundCollider);
  Step(10);
  EXPECT_NEAR(air->AirTime(), 0.2f, 1e-4f) << "ten steps of 0.02 s";
  EXPECT_NEAR(longest.GetAmount(), 0.2f, 1e-4f);

  pause->PauseAll();
  Step(10);
  EXPECT_NEAR(air->AirTime(), 0.2f, 1e-4f) << "a paused layer measures nothing";
  pause->ResumeAll();

  air->OnTriggerEnter(*groundCollider);
  Step();
  EXPECT_FLOAT_EQ(air->AirTime(), 0) << "landed";
  air->OnTriggerExit(*groundCollider);
  Step(3);
  EXPECT_NEAR(air->AirTime(), 0.06f, 1e-4f);
  EXPECT_NEAR(longest.GetAmount(), 0.2f, 1e-4f) << "a shorter flight leaves the longest alone";

  // Death freezes the value: it stays at 0.06 and is neither raised by the five steps nor set back
  // to 0.
  player->Die();
  Step(5);
  EXPECT_NEAR(air->AirTime(), 0.06f, 1e-4f) << "nothing is measured once the player has died";
}

// Here the physics raises the trigger events itself. Both boxes start at the origin and overlap;
// moving the ground 20 down separates them, which has to count as take-off.
TEST_F(AirtimeTest, TheTriggerSeesTheGroundComeAndGo) {
  AirtimeDetection* air = Detector(nullptr);
  eng::GameObject* ground = engine.CreateObject("ground");
  ground->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
  ground->AddComponent<eng::BoxCollider2D>();
  Step(2);
  EXPECT_FALSE(air->IsFlying()) << "standing on it";
  ground->transform().SetPosition(Vec2{0, -20});
  Step(3);
  EXPECT_TRUE(air->IsFlying());
  EXPECT_GT(air->AirTime(), 0);
}

}  // namespace
