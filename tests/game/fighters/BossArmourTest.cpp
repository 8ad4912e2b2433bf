/*
 * Pushes armoured bosses and checks when parts break, when the armour ends, and which deaths count
 * as kills. Boss assembles a fighter with its parts, armour and animator, activates it and steps
 * once, so each test starts from a running boss. Pushes enter through the boss's PushForce, which
 * hands them to the armour while it holds and takes life afterwards. Breaking a part starts a
 * cooldown, so the number of 0.02 s frames between pushes decides the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/FakeResources.h"
#include "FighterFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/fighters/enemies/AITemplateBoss.h"
#include "game/fighters/enemies/Armour.h"
#include "game/fighters/enemies/ArmourPart.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/modes/Stat.h"
#include "game/progression/skins/BrumloSkin.h"

namespace {

using eng::AnimatorParameterType;
using eng::Vec2;

struct BossArmourTest : test::FighterTest {
  BossArmourTest() {
    machine.name = "BossMachine";
    machine.parameters = {{"ArmourRatio", AnimatorParameterType::Float, 1},
                          {"ArmourGone", AnimatorParameterType::Trigger},
                          {"Dead", AnimatorParameterType::Trigger},
                          {"IsWithinReach", AnimatorParameterType::Bool},
                          {"IsWithinTerritory", AnimatorParameterType::Bool}};
    // The machine's only transition, so finding the state Bare later proves that the ArmourGone
    // trigger was set.
    eng::AnimatorTransition bare;
    bare.to = "Bare";
    bare.conditions = {{"ArmourGone", eng::AnimatorConditionMode::If, 0}};
    machine.states = {{"Armoured", nullptr, 1, {bare}}, {"Bare", nullptr, 1, {}}};
    machine.defaultState = "Armoured";
  }

  // A boss at the template level `level` wearing `partCount` parts (children with static bodies).
  AITemplateBoss* Boss(int level, int partCount) {
    // Created inactive, so that level, armour and animator can be set before the boss starts.
    AITemplateBoss* boss = Fighter<AITemplateBoss>("boss", {0, 0}, "Enemy", false);
    eng::GameObject& go = boss->gameObject();
    // Starting raises this by one: a template level of 3 becomes 4.
    boss->level = level;
    auto* receiver = go.AddComponent<PushForceReceiver>();
    auto* armour = go.AddComponent<Armour>();
    armour->pushForceReceiver = receiver;
    for (int i = 0; i < partCount; ++i) {
      eng::GameObject* piece = engine.CreateObject("part" + std::to_string(i));
      piece->transform().SetParent(&go.transform(), false);
      // Parts sit 0.2 apart at height 0.5, so the third is at x = 0.4.
      piece->transform().SetLocalPosition(Vec2{0.2f * static_cast<float>(i), 0.5f});
      piece->AddComponent<eng::Rigidbody2D>();
      piece->AddComponent<eng::BoxCollider2D>();
      armour->parts.emplace_back(piece->AddComponent<ArmourPart>());
    }
    boss->armour = armour;
    // The body's PushForce needs its own reference to the armour besides the boss's; pushes arrive
    // there and are kept from the life while it is armoured.
    go.GetComponent<PushForce>()->armour = armour;
    auto* animator = go.AddComponent<eng::Animator>();
    animator->controller = &machine;
    boss->animator = animator;
    go.SetActive(true);
    Step();
    return boss;
  }
  static Armour* ArmourOf(AITemplateBoss* b) { return b->armour.Get(); }
  // Goes through the body rather than calling Armour, so the link between the two is tested as
  // well.
  static void Push(AITemplateBoss* b, float force) {
    b->pushForce->GetPushForceFromAnother(0, force, 0.5f, nullptr, 1, false);
  }

  eng::AnimatorController machine;
};

TEST_F(BossArmourTest, BossIsOneLevelUpWithMuchLifeAndLittleStrength) {
  AITemplateBoss* boss = Boss(3, 1);
  EXPECT_EQ(boss->level, 4);
  EXPECT_FLOAT_EQ(boss->pushForce->GetFullLife(), 120);
  EXPECT_FLOAT_EQ(boss->pushForce->stealStengthMultilplier, 1.1f);
  EXPECT_FLOAT_EQ(boss->animator->GetFloat("ArmourRatio"), 1);
  EXPECT_TRUE(boss->IsTryingToStayOnGround());
  // Calls the method by its name in a string, so a rename has to be made here too.
  eng::CallMethod(*boss, "StopTryToStayOnGround", {});
  EXPECT_FALSE(boss->IsTryingToStayOnGround());
  EXPECT_TRUE(log.Contains("AITemplateBoss.StopTryToStayOnGround();"));
}

// A push above 1000 breaks a part at once. Weaker ones add up, and a part breaks when the sum
// passes 1800: 1000 is kept, and a second 1000 makes 2000, which breaks one and resets the sum to
// 0. For 0.25 s after a break pushes are dropped: 5 frames are 0.1 s and too early, 13 frames are
// 0.26 s and late enough.
TEST_F(BossArmourTest, PartsBreakOnOneStrongPushOrASumAndNotDuringTheCooldown) {
  struct Hit {
    float force;
    int framesBefore;  // of 0.02 s since the previous push
    // This and collected are the values expected right after the push.
    int partsLeft;
    float collected;
  };
  struct Case {
    const char* what;
    std::vector<Hit> hits;
  } cases[] = {
      {"just over the one-hit force", {{1001, 0, 2, 0}}},
      {"at the one-hit force: summed until past 1800", {{1000, 0, 3, 1000}, {1000, 1, 2, 0}}},
      {"a strong push within 0.25 s of a break is ignored, not summed",
       {{1500, 0, 2, 0}, {1500, 5, 2, 0}, {700, 10, 2, 700}}},
      {"after the cooldown a strong push breaks again", {{1500, 0, 2, 0}, {1500, 13, 1, 0}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A new boss with three parts for each case, so neither a running cooldown nor a collected sum
    // carries over. A new armour has no cooldown, which is why the first push can already break a
    // part.
    AITemplateBoss* boss = Boss(1, 3);
    Armour* armour = ArmourOf(boss);
    for (const Hit& h : k.hits) {
      Step(h.framesBefore);
      Push(boss, h.force);
      EXPECT_EQ(armour->PartsLeft(), h.partsLeft);
      EXPECT_FLOAT_EQ(armour->CollectedForce(), h.collected);
    }
    EXPECT_FLOAT_EQ(boss->pushForce->GetLife(), boss->pushForce->GetFullLife()) << "armoured: no life lost";
    // Removed at once, since the next boss is placed at the same spot.
    eng::DestroyImmediate(&boss->gameObject());
  }
}

TEST_F(BossArmourTest, LastPartEndsTheArmourAndPushesHurtFromThen) {
  AITemplateBoss* boss = Boss(1, 2);
  Armour* armour = ArmourOf(boss);
  std::vector<std::string> events;
  armour->ArmourChanged.Add([&] { events.push_back("changed " + std::to_string(armour->PartsLeft())); });
  armour->ArmourGone.Add([&] { events.push_back("gone"); });
  // A Ref rather than a plain pointer, because it is tested after the part has been destroyed and
  // must then read as empty.
  eng::Ref<ArmourPart> front = armour->parts[0];
  const Vec2 frontAt = front->transform().position2();

  Push(boss, 1200);
  EXPECT_FALSE(front->IsAttached());
  EXPECT_EQ(front->transform().parent(), nullptr) << "thrown free at the scene root";
  EXPECT_EQ(front->gameObject().layer(), DEAD_LAYER);
  EXPECT_EQ(front->body->bodyType(), eng::RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(boss->animator->GetFloat("ArmourRatio"), 0.5f);
  Step(3);
  EXPECT_GT(front->transform().position2().y, frontAt.y) << "lifted off";
  EXPECT_TRUE(boss->pushForce->IsArmoured());
  // With the 3 steps above this makes 16 frames, 0.32 s, so the cooldown is over before the second
  // push.
  Step(13);
  Push(boss, 1200);
  // Losing the last part reports the change to 0 first and the end of the armour second.
  EXPECT_EQ(events, (std::vector<std::string>{"changed 1", "changed 0", "gone"}));
  EXPECT_FLOAT_EQ(boss->animator->GetFloat("ArmourRatio"), 0);
  EXPECT_FALSE(armour->HasArmour());
  EXPECT_FALSE(boss->pushForce->IsArmoured());
  // The animator needs a frame to act on the trigger.
  Step();
  EXPECT_EQ(boss->animator->currentStateInfo().name, "Bare") << "the trigger ArmourGone was set";
  Push(boss, 1200);
  EXPECT_LT(boss->pushForce->GetLife(), boss->pushForce->GetFullLife());

  // The broken part now hangs at the scene root, so destroying the boss's own hierarchy would not
  // reach it; it has to be removed separately.
  eng::Destroy(&boss->gameObject());
  Step();
  EXPECT_FALSE(front) << "broken parts go with their boss";
}

// Having no parts from the start differs from losing the last one: even 5000, far above both
// limits, raises no event and the boss stays armoured. The ratio of zero parts must come out as 0,
// not as the result of a division by zero.
TEST_F(BossArmourTest, AnEmptyArmourIsNeverGone) {
  AITemplateBoss* boss = Boss(1, 0);
  Armour* armour = ArmourOf(boss);
  int gone = 0;
  armour->ArmourGone.Add([&] { ++gone; });
  Push(boss, 5000);
  EXPECT_EQ(gone, 0);
  EXPECT_FLOAT_EQ(armour->Ratio(), 0);
  EXPECT_TRUE(boss->pushForce->IsArmoured());
}

TEST_F(BossArmourTest, BossKillsCountUnlessThePlayerDiedFirst) {
  test::FakeResources resources;
  eng::GameObject& playerTemplate = resources.AddTemplate("BossTestPlayer");
  playerTemplate.AddComponent<eng::Rigidbody2D>();
  playerTemplate.AddComponent<eng::CircleCollider2D>();
  playerTemplate.AddComponent<PushForce>();
  playerTemplate.AddComponent<Player>();
  BrumloSkin skin;
  // The skin names its character by path, which must match the template registered above for
  // CreatePlayer to find it.
  skin.character.path = "BossTestPlayer";
  auto* controller = engine.CreateObject("controller")->AddComponent<PlayerController>();
  Player* player = controller->CreatePlayer(&skin);
  ASSERT_NE(player, nullptr);
  // Away from the bosses, which are created at the origin.
  player->transform().SetPosition(Vec2{5, 5});
  Stat all, mine;

  struct Case {
    const char* what;
    bool playerDead;
    // The living case has to come first, because both cases share one player and nothing revives
    // it.
    float counted;
  } cases[] = {{"player alive", false, 1}, {"player dead first", true, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    all.amount = mine.amount = 0;
    if (k.playerDead) player->Die();
    AITemplateBoss* boss = Boss(1, 1);
    boss->statBossesKilled = &all;
    boss->statThisBossKills = &mine;
    boss->Die();
    // A second death must add nothing: the count stays at 1, not 2.
    boss->Die();
    EXPECT_FLOAT_EQ(all.Amount(), k.counted);
    EXPECT_FLOAT_EQ(mine.Amount(), k.counted);
    eng::DestroyImmediate(&boss->gameObject());
  }
}

}  // namespace
