/*
 * Checks what enemies share whatever their kind: the level drawn from a counter, the sensing of a
 * target, the attack events and the effect of life on movement. Enemy() builds a complete enemy,
 * and Step() then lets its logic and the physics run. The random generator is shared, so the tests
 * seed it again wherever they depend on its sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FighterFixture.h"
#include "game/economy/CountedObject.h"

namespace {

using eng::Vec2;

struct AITemplateTest : test::FighterTest {
  AITemplateTest() { counter._isPersistent = false; }
  AITemplate* Enemy(Vec2 at, bool withLevel = true) {
    eng::GameObject* go = engine.CreateObject("boar");
    // The object stays inactive until its body, collider, push force and counter are in place,
    // because activation sets up the enemy. The level can be read as soon as this helper returns,
    // without a step.
    go->SetActive(false);
    go->transform().SetPosition(at);
    go->AddComponent<eng::Rigidbody2D>();
    go->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
    go->AddComponent<PushForce>();
    auto* ai = go->AddComponent<AITemplate>();
    if (withLevel) ai->_level = &counter;
    go->SetActive(true);
    return ai;
  }
  CountedObject counter;
};

TEST_F(AITemplateTest, LevelLifeAndStrengthComeFromTheCounterWithOneSeededDraw) {
  struct Case {
    int amount;
    int minLevel, maxLevel;
  };
  // Counter values 0 and 1 both give level 1 and 2 gives level 2; from 3 on the draw spreads the
  // level, to 1 to 4 for 3 and 3 to 6 for 5.
  for (Case c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{2, 2, 2}, Case{3, 1, 4}, Case{5, 3, 6}}) {
    SCOPED_TRACE(c.amount);
    counter.SetAmount(c.amount);
    SeededRandom::Seed(7);
    AITemplate* ai = Enemy({0, 0});
    EXPECT_GE(ai->level, c.minLevel);
    EXPECT_LE(ai->level, c.maxLevel);
    // Life and strength follow from the drawn level: level 3, for example, has 3 * 20 = 60 life
    // and a multiplier of (3 - 1) * 0.5 + 1 = 2.
    EXPECT_EQ(ai->pushForce->GetFullLife(), ai->level * 20.0f);
    EXPECT_EQ(ai->pushForce->stealStengthMultilplier, (ai->level - 1) * 0.5f + 1);
    EXPECT_EQ(ai->pushForce->GetEnemyLevel(), ai->level);
    // The number after the enemy's creation must be the second of the sequence for seed 7. The
    // lines below replay the seed, drop one number and compare, so an extra or missing draw shows
    // up.
    const double next = SeededRandom::Sample();
    SeededRandom::Seed(7);
    SeededRandom::Sample();
    EXPECT_EQ(SeededRandom::Sample(), next) << "exactly one draw per enemy";
    eng::DestroyImmediate(&ai->gameObject());
  }
  SeededRandom::Seed(7);
  const double first = SeededRandom::Sample();
  SeededRandom::Seed(7);
  Enemy({0, 0}, false);
  EXPECT_EQ(SeededRandom::Sample(), first) << "without the counter no draw";
}

TEST_F(AITemplateTest, SensesReachAndTerritoryAndAnnouncesAttacksOnce) {
  Creature* player = Fighter("Player", {20, 0}, "Player");
  AITemplate* ai = Enemy({0, 0});
  std::vector<std::string> events;
  ai->EnterReach.Add([&] { events.push_back("enter"); });
  ai->LeaveReach.Add([&] { events.push_back("leave"); });
  ai->AboutToAttack.Add([&] { events.push_back("about"); });
  ai->DidAttack.Add([&] { events.push_back("did"); });
  Step();
  EXPECT_TRUE(ai->isWithinReach) << "exactly reach away counts as within";
  EXPECT_TRUE(ai->isWithinTerritory);
  EXPECT_EQ(ai->GetXDirectionToTarget(), 1);
  // The player has not moved, so only the switched-off simulation can end reach and territory.
  player->thisRigidbody->SetSimulated(false);
  Step();
  EXPECT_FALSE(ai->isWithinReach) << "a target not simulated is out of reach";
  EXPECT_FALSE(ai->isWithinTerritory);
  // Finishing before any attack was announced raises nothing, and announcing twice raises one
  // event, so four calls leave a single about and did pair.
  ai->DoneAttacking();
  ai->ReadyToAttack();
  ai->ReadyToAttack();
  ai->DoneAttacking();
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "leave", "about", "did"}));
}

TEST_F(AITemplateTest, MovesScaleWithLifeAndNoLifeKeepsTheEnemyAlive) {
  AITemplate* ai = Enemy({0, 0}, false);
  ai->pushForce->SetLife(20);
  ai->ApplyMoveForce(0, 100);
  Step();
  // A force of 100 over one step of 0.02 s gives a body of mass 1 a speed of 2.
  EXPECT_NEAR(ai->thisRigidbody->velocity().x, 100 * 0.02f, 1e-4f);
  ai->thisRigidbody->SetVelocity({0, 0});
  ai->pushForce->GetPushForceFromAnother(0, 500 + 20 * 40, 1, nullptr, 1, true);
  EXPECT_TRUE(ai->pushForce->HasNoLife());
  EXPECT_FALSE(ai->HasDied()) << "no life does not kill";
  // This step lets the push that took the life play out; the speed is then zeroed so that only the
  // enemy's own move could show up in the last check.
  Step();
  ai->thisRigidbody->SetVelocity({0, 0});
  ai->ApplyMoveForce(0, 100);
  Step();
  EXPECT_EQ(ai->thisRigidbody->velocity().x, 0) << "an enemy at 0 life does not move by its own moves";
}

}  // namespace
