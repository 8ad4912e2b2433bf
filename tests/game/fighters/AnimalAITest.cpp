/*
 * Measures how each animal moves by turning the speed it gains in one physics step back into a
 * force. Animal() places a player as the target and then the animal, and takes a step so that the
 * animal has sensed the target. Force() runs a single move, while SteadyForce() reads what the
 * per-frame logic pushes by itself. Tests with several cases call Clear() between them, so that
 * the next animal meets only its own target; the floor is not a creature and stays.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/fighters/enemies/AIBull.h"
#include "game/fighters/enemies/AIButterfly.h"
#include "game/fighters/enemies/AIChest.h"
#include "game/fighters/enemies/AICrocodile.h"
#include "game/fighters/enemies/AIDeer.h"
#include "game/fighters/enemies/AIElephant.h"
#include "game/fighters/enemies/AIFly.h"
#include "game/fighters/enemies/AIGirafe.h"
#include "game/fighters/enemies/AIHorse.h"
#include "game/fighters/enemies/AIKangoroo.h"

namespace {

using eng::Vec2;

struct AnimalAITest : test::FighterTest {
  static constexpr int GROUND_LAYER = 8;
  // Has to match the length of the physics step that Step() runs, since Force() divides by it.
  static constexpr float STEP = 0.02f;

  // A wide floor whose top is at y = -0.6, on the ground layer.
  void Floor() {
    eng::GameObject* floor = engine.CreateObject("floor");
    floor->SetLayer(GROUND_LAYER);
    // The centre at -1.1 plus half the height of 1 puts the top at -0.6, just below an animal at y
    // = 0.
    floor->transform().SetPosition(Vec2{0, -1.1f});
    floor->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Static);
    floor->AddComponent<eng::BoxCollider2D>()->SetSize({40, 1});
  }
  template <class A>
  A* Animal(Vec2 at, Vec2 targetAt) {
    Fighter("player", targetAt, "Player");
    A* a = Fighter<A>("animal", at);
    // The mask holds one bit per layer, so layer 8 becomes 1 << 8 = 256; the bare layer number
    // would select other layers.
    a->ground = eng::LayerMask(1 << GROUND_LAYER);
    // Far larger than the distances used here, so the target is within reach and territory from
    // the first step on.
    a->territory = a->reach = 100;
    Step();
    return a;
  }
  // The force a move adds to the resting animal, read back from the next physics step.
  Vec2 Force(AITemplate* a, const std::function<void()>& move) {
    eng::Rigidbody2D* body = a->thisRigidbody.Get();
    // Starting from rest makes the speed after the step equal force * STEP / mass, which the
    // return line solves for the force: mass 2 and speed 3 mean 3 * 2 / 0.02 = 300. Other forces
    // acting in that step are included.
    body->SetVelocity({0, 0});
    move();
    Step();
    return body->velocity() * (body->mass() / STEP);
  }
  // The steady force of the per-frame logic: a frame's logic pushes at the next frame's step.
  Vec2 SteadyForce(AITemplate* a) {
    // The frame's logic runs after its physics, so this step queues the push and the empty move in
    // Force() then measures it.
    Step();
    return Force(a, [] {});
  }
  void Clear() {
    for (Creature* c : Creature::LivingCreatures()) eng::DestroyImmediate(&c->gameObject());
  }
};

TEST_F(AnimalAITest, ChargesTowardsTheTargetAndOnlyTheBullChargesInTheAir) {
  // The target is on the left in each case, so a charge towards it has a negative x. The air cases
  // put animal and target both at y = 5, out of reach of the floor; there the bull still pushes
  // with its full 1500, while the deer gets nothing.
  struct Case {
    const char* what;
    std::function<AITemplate*(AnimalAITest&, Vec2)> make;
    std::function<void(AITemplate*)> charge;
    bool grounded;
    Vec2 force;  // with the target to the left
  } cases[] = {
      {"bull on the ground",
       [](AnimalAITest& t, Vec2 at) {
         return t.Animal<AIBull>(at, {-5, 0});
       },
       [](AITemplate* a) { static_cast<AIBull*>(a)->Charge(); },
       true,
       {-1500, 0}},
      {"bull in the air",
       [](AnimalAITest& t, Vec2 at) {
         return t.Animal<AIBull>(at, {-5, 5});
       },
       [](AITemplate* a) { static_cast<AIBull*>(a)->Charge(); },
       false,
       {-1500, 0}},
      {"deer on the ground",
       [](AnimalAITest& t, Vec2 at) {
         return t.Animal<AIDeer>(at, {-5, 0});
       },
       [](AITemplate* a) { static_cast<AIDeer*>(a)->Charge(); },
       true,
       {-600, 700}},
      {"deer in the air",
       [](AnimalAITest& t, Vec2 at) {
         return t.Animal<AIDeer>(at, {-5, 5});
       },
       [](AITemplate* a) { static_cast<AIDeer*>(a)->Charge(); },
       false,
       {0, 0}},
      {"horse on the ground",
       [](AnimalAITest& t, Vec2 at) {
         return t.Animal<AIHorse>(at, {-5, 0});
       },
       [](AITemplate* a) { static_cast<AIHorse*>(a)->Charge(); },
       true,
       {-600, 700}},
      {"butterfly",
       [](AnimalAITest& t, Vec2 at) {
         return t.Animal<AIButterfly>(at, {-5, 5});
       },
       [](AITemplate* a) { static_cast<AIButterfly*>(a)->Charge(); },
       false,
       {-1200, 0}},
      {"kangaroo 3 right of its start jumps back",
       [](AnimalAITest& t, Vec2 at) {
         auto* k = t.Animal<AIKangoroo>(at, {-5, 0});
         // Replaced after the animal was set up, so that its start lies 3 to the left and the way
         // back is a jump with negative x.
         k->startPosition = at - Vec2{3, 0};
         return k;
       },
       [](AITemplate* a) { static_cast<AIKangoroo*>(a)->Jump(); },
       true,
       {-300, 1150}},
  };
  Floor();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The flag only picks the starting height; whether the animal stands on the ground is for its
    // own check to find out.
    AITemplate* a = k.make(*this, k.grounded ? Vec2{0, 0} : Vec2{0, 5});
    const Vec2 f = Force(a, [&] { k.charge(a); });
    EXPECT_NEAR(f.x, k.force.x, 15);
    EXPECT_NEAR(f.y, k.force.y, 15);
    Clear();
  }
}

TEST_F(AnimalAITest, CrocodileAlternatesFromItsFirstChargeAndTheElephantNeverTurns) {
  Floor();
  struct Case {
    const char* what;
    float targetX;
    bool elephant;
    // The expected x direction of each successive charge. The crocodile starts towards the target
    // and then flips each time, wherever the target is; the elephant keeps its first direction
    // even after the target has passed to the other side.
    std::vector<float> signs;
  } cases[] = {
      {"crocodile, target right", 5, false, {1, -1, 1, -1}},
      {"crocodile, target left", -5, false, {-1, 1, -1}},
      {"elephant, target left, then passed", -5, true, {-1, -1, -1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    AITemplate* a = k.elephant ? static_cast<AITemplate*>(Animal<AIElephant>({0, 0}, {k.targetX, 0}))
                               : Animal<AICrocodile>({0, 0}, {k.targetX, 0});
    for (size_t i = 0; i < k.signs.size(); ++i) {
      // Moving the target before the second charge separates the two rules: an animal that aimed
      // again would break the elephant's row, and the crocodile's third charge in the second row
      // as well.
      if (i == 1) a->targetRigidbody->SetPosition({-k.targetX, 0});  // the target moves across
      const Vec2 f = Force(a, [&] {
        if (k.elephant)
          static_cast<AIElephant*>(a)->Charge();
        else
          static_cast<AICrocodile*>(a)->Charge();
      });
      // The product is positive only if the force points the expected way; its size does not
      // matter here.
      EXPECT_GT(f.x * k.signs[i], 0) << "charge " << i;
    }
    Clear();
  }
  // In the air nothing moves, but the charge still counts.
  auto* croc = Animal<AICrocodile>({0, 6}, {5, 6});
  EXPECT_NEAR(Force(croc, [&] { croc->Charge(); }).length(), 0, 1);
  // The charge without force still counts as a burst, so the next one on the ground would already
  // go the other way.
  EXPECT_EQ(croc->Bursts(), 1);
}

TEST_F(AnimalAITest, ChestHopsHomeFromAfarAndAwayFromTheTargetNearHome) {
  Floor();
  struct Case {
    const char* what;
    float favouriteX;
    float hopSign;
    // Far from home the direction alone proves little, since home at -8 and away from the target
    // at 4 are both left; the stronger lift of 400 to 500 tells the hops apart. Near home, at 3,
    // the hop still goes left, away from home, with a lift of about 350.
    float minLift, maxLift;
  } cases[] = {{"far from home: hops home", -8, -1, 400, 500},
               {"near home: hops away from the target", 3, -1, 349, 351}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    AIChest* chest = Animal<AIChest>({0, 0}, {4, 0});
    eng::GameObject* home = engine.CreateObject("home");
    home->transform().SetPosition(Vec2{k.favouriteX, 0});
    chest->favoritePos = home;
    const Vec2 f = Force(chest, [&] { chest->MoveToFavovitePosition(); });
    EXPECT_GT(f.x * k.hopSign, 0);
    EXPECT_GE(f.y, k.minLift);
    EXPECT_LE(f.y, k.maxLift);
    Clear();
  }
}

TEST_F(AnimalAITest, FlyLevelsItsTiltWithinItsLimitsAndHoldsItsHeight) {
  AIFly* fly = Animal<AIFly>({0, 0}, {5, 0});
  struct Case {
    float tilt, angularVelocity, torque;
  } cases[] = {{150, 0, -100}, {-30, 0, 30}, {30, -120, 0}, {-30, 120, 0}, {0, 0, 0}};
  for (const Case& k : cases)
    EXPECT_FLOAT_EQ(fly->LevelTorque(k.tilt, k.angularVelocity), k.torque)
        << k.tilt << " at " << k.angularVelocity;

  EXPECT_NEAR(Force(fly, [&] { fly->FlapWings(); }).y, 0, 1) << "flaps lift only in flight";
  fly->StartFlying();
  // The flying height lies 6 above the place where the flight began, here y = 0, which is why y =
  // 7 further down is too high for more lift.
  EXPECT_NEAR(fly->GetDeltaYToStartFlyPos(), 6, 0.05f);
  EXPECT_NEAR(Force(fly, [&] { fly->FlapWings(); }).y, 350, 10);
  fly->thisRigidbody->SetPosition({0, 7});
  EXPECT_NEAR(Force(fly, [&] { fly->FlapWings(); }).y, 0, 1) << "above the fly height";
}

TEST_F(AnimalAITest, ButterflyAndGiraffeStopTheirSteadyForcesWithoutLife) {
  AIButterfly* butterfly = Animal<AIButterfly>({0, 0}, {8, 0});
  const Vec2 drifting = SteadyForce(butterfly);
  // The target is 8 away, beyond the 5 at which drifting matters, and to the right, so the force
  // is positive.
  EXPECT_NEAR(drifting.x, 20, 2) << "drifts towards a target farther than 5";
  butterfly->pushForce->SetLife(0);
  EXPECT_NEAR(SteadyForce(butterfly).x, 0, 0.5f);
  // Removes the butterfly and its player first, or the giraffe could find the old target on the
  // right.
  Clear();

  Floor();
  AIGirafe* giraffe = Animal<AIGirafe>({0, 0}, {-8, 0});
  // Unlike a single charge, this switches on a push that the per-frame logic repeats until
  // StopPush(). The giraffe keeps its life here; the call alone ends the force.
  giraffe->StartPush();
  EXPECT_NEAR(SteadyForce(giraffe).x, -40, 2);
  giraffe->StopPush();
  EXPECT_NEAR(SteadyForce(giraffe).x, 0, 0.5f);
}

}  // namespace
