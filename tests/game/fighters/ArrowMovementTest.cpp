/*
 * Runs a player's aim through hold, release and push in a stepped world and checks the resulting
 * speed, events and hits. MakePlayer wires the fighter and keeps its ArrowMovement in arrow, so it
 * has to run before Swipe or any direct use of arrow. The four movement events append their names
 * to events, which lets the tests compare order as well as occurrence. A release only schedules
 * the push, so the tests step twice more before reading the velocity. One frame is 0.02 s, and
 * hold lengths are given in such frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "engine/render/Camera.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/body/CharacterPushForce.h"
#include "game/fighters/controls/Controls.h"
#include "game/fighters/player/Player.h"
#include "game/economy/CountedObject.h"
#include "game/progression/upgrades/CharacterUpgrades.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DMoverStandard.h"
#include "game/world/camera/Camera2DPunchRotation.h"
#include "game/world/camera/Camera2DTargetsBrumlo.h"

namespace {

using eng::Vec2;

struct ArrowMovementTest : test::FighterTest {
  ArrowMovementTest() {
    powerPunch.name = "PowerPunch";
    attack.name = "Attack";
    defence.name = "Defence";
    defence.baseValue = 100;
    defence.stepValue = 20;
    upgrades.powerPunch = &powerPunch;
    upgrades.attack = &attack;
    upgrades.defence = &defence;
    enemyLevel._isPersistent = false;
  }
  // Builds a player that stays inactive until its components, upgrades and references are set, so
  // that nothing starts half wired. A second call would point arrow at the newer player. Without
  // controls, the tests drive arrow directly.
  Player* MakePlayer(Vec2 at = {0, 0}, Controls* controls = nullptr) {
    eng::GameObject* go = engine.CreateObject("Player");
    go->tag = "Player";
    go->SetActive(false);
    go->transform().SetPosition(at);
    go->AddComponent<eng::Rigidbody2D>()->SetAngularDrag(0);
    go->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
    auto* push = go->AddComponent<CharacterPushForce>();
    arrow = go->AddComponent<ArrowMovement>();
    Player* p = go->AddComponent<Player>();
    p->upgrades = &upgrades;
    p->movement.Reset(arrow);
    arrow->_creature.Reset(p);
    arrow->_pushForce.Reset(push);
    arrow->upgrades = &upgrades;
    arrow->enemyLevel = &enemyLevel;
    arrow->controls.Reset(controls);
    for (const char* e : {"Move", "PowerMove", "PowerMoveStartCharge", "PowerMoveDoneCharge"}) {
      std::string name = e;
      eng::Event<>* ev = name == "Move"                   ? &arrow->Move
                         : name == "PowerMove"            ? &arrow->PowerMove
                         : name == "PowerMoveStartCharge" ? &arrow->PowerMoveStartCharge
                                                          : &arrow->PowerMoveDoneCharge;
      // The handler copies name, because the loop's string is gone by the time the event fires.
      ev->Add([this, name] { events.push_back(name); });
    }
    go->SetActive(true);
    Step();
    return p;
  }
  // Holds the aim for `frames` physics frames, releases, and returns the body's speed gained by the
  // push (measured at the step after the push).
  float Swipe(Player* p, float angle, int frames) {
    arrow->SetAimAngle(angle);
    arrow->BeginMove();
    Step(frames);
    arrow->ReleaseMove();
    // Read after the release but before the next step, so a body that is already moving
    // contributes only its change in velocity.
    const Vec2 before = p->thisRigidbody->velocity();
    Step(2);  // the push is applied the frame after the release, its force at the next step
    // The length of the difference, not the difference of the lengths: a push against the motion
    // counts as a positive gain too.
    return (p->thisRigidbody->velocity() - before).length();
  }

  UpgradePowerPunch powerPunch;
  UpgradeAttack attack;
  UpgradeDefence defence;
  CharacterUpgrades upgrades;
  CountedObject enemyLevel;
  ArrowMovement* arrow = nullptr;
  std::vector<std::string> events;
};

TEST_F(ArrowMovementTest, PlayerTakesLifeAndStrengthFromTheUpgrades) {
  // Levels are stored before MakePlayer so that they are in place when the player starts. The keys
  // are the lower-case forms of the upgrade names set in the fixture.
  eng::Prefs::SetInt("defence", 3);
  eng::Prefs::SetInt("attack", 2);
  Player* p = MakePlayer();
  // Base 100 plus 3 levels of 20 gives 160.
  EXPECT_EQ(p->pushForce->GetFullLife(), 160);
  EXPECT_EQ(p->pushForce->stealStengthMultilplier, 2);
  EXPECT_EQ(p->pushForce->onlyReceiveForceIfLifeRatioIsBelow, 1);
  EXPECT_TRUE(p->pushForce->canRegenerateStrength);
}

TEST_F(ArrowMovementTest, TheSchemeHoldsReleasesAndAimsThePush) {
  auto* controls = engine.CreateObject("Controls")->AddComponent<Controls>();
  controls->ratio = -0.25f;  // a quarter turn counter-clockwise: straight up
  Player* p = MakePlayer({0, 0}, controls);
  controls->MoveStarted.Invoke();
  Step(3);
  EXPECT_TRUE(arrow->IsHeld());
  // The scheme's Move signal acts as the release: the hold ends within the call, while the push
  // still needs the two steps below.
  controls->Move.Invoke();
  EXPECT_FALSE(arrow->IsHeld());
  Step(2);
  EXPECT_FLOAT_EQ(arrow->GetAimAngle(), 90);
  const Vec2 v = p->thisRigidbody->velocity();
  EXPECT_NEAR(v.x, 0, 1e-3f);
  EXPECT_GT(v.y, 1);
  // A destroyed fighter leaves the scheme: later signals reach nobody.
  eng::DestroyImmediate(&p->gameObject());
  // No expectation follows these two signals; the test only requires that they return normally
  // once the fighter is gone.
  controls->MoveStarted.Invoke();
  controls->Move.Invoke();
}

TEST_F(ArrowMovementTest, AReleasedAimPushesTheBodyTheNextFrameInTheAimedDirection) {
  Player* p = MakePlayer();
  arrow->SetAimAngle(90);
  arrow->BeginMove();
  Step(5);
  arrow->ReleaseMove();
  // The release itself must not raise Move; the event belongs to the later frame that applies the
  // push.
  EXPECT_TRUE(std::find(events.begin(), events.end(), "Move") == events.end());
  Step(2);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "Move");
  const Vec2 v = p->thisRigidbody->velocity();
  EXPECT_NEAR(v.x, 0, 1e-3f);
  // A force of 900 over one 0.02 s step gives a speed of 18.
  EXPECT_NEAR(v.y, 900 * 0.02f, 0.05f) << "f x 900 at rest and full life, one step";
}

TEST_F(ArrowMovementTest, FullChargeGivesThePowerMoveWithItsBonus) {
  eng::Prefs::SetInt("powerpunch", 3);
  enemyLevel.SetAmount(1);
  Player* p = MakePlayer();
  const float normal = Swipe(p, 0, 10);  // 0.2 s: not charged
  EXPECT_FALSE(arrow->WasLastMovePowerMove());
  EXPECT_EQ(p->pushForce->multiplier, 1);
  // The size of a push depends on speed and life, so both are restored before the second swipe;
  // otherwise the two gains could not be compared.
  p->thisRigidbody->SetVelocity({0, 0});
  p->Resurect({0, 0}, 0);
  events.clear();
  const float power = Swipe(p, 0, 25);  // 0.5 s
  EXPECT_TRUE(arrow->WasLastMovePowerMove());
  // If the normal push gains 18, the charged one must gain 36, give or take 0.9.
  EXPECT_NEAR(power, 2 * normal, 0.05f * normal);
  EXPECT_FLOAT_EQ(p->pushForce->multiplier, 1.2f) << "step 3 against enemy level 1";
  // The two charge events come during the hold and the other two with the push, PowerMove ahead of
  // Move.
  EXPECT_EQ(events,
            (std::vector<std::string>{"PowerMoveStartCharge", "PowerMoveDoneCharge", "PowerMove", "Move"}));
}

TEST_F(ArrowMovementTest, LockedPowerMoveAndIgnoredInputs) {
  powerPunch.alwaysAvailable = false;
  Player* p = MakePlayer();
  // 40 frames are 0.8 s, well past the 0.5 s that gives a power move in the test above, so only
  // the lock can prevent it here.
  Swipe(p, 0, 40);
  EXPECT_FALSE(arrow->WasLastMovePowerMove());
  EXPECT_EQ(events, (std::vector<std::string>{"Move"})) << "no charge events while locked";
  arrow->inputsToIgnore = 1;
  events.clear();
  // Starting from rest makes a gain of exactly 0 a fair expectation for the ignored release.
  p->thisRigidbody->SetVelocity({0, 0});
  EXPECT_EQ(Swipe(p, 0, 5), 0) << "the first release only ends the hold";
  EXPECT_TRUE(events.empty());
  // The single ignored input is used up by now, so the same swipe pushes.
  EXPECT_GT(Swipe(p, 0, 5), 0);
}

TEST_F(ArrowMovementTest, PushAgainstTheMotionIsStronger) {
  Player* p = MakePlayer();
  p->thisRigidbody->SetVelocity({10, 0});
  const float along = Swipe(p, 0, 3);
  // Back to the same starting speed, since the first push has added to it.
  p->thisRigidbody->SetVelocity({10, 0});
  const float against = Swipe(p, 180, 3);
  // Comparing the gains as a ratio keeps the test independent of the push's absolute strength: a
  // gain of 10 along the motion calls for about 14 against it.
  EXPECT_NEAR(against / along, 1.4f, 0.02f);
}

TEST_F(ArrowMovementTest, ThePlayersHitRollsTheCamera) {
  eng::GameObject* cam = engine.CreateObject("Main Camera");
  cam->AddComponent<eng::Camera>();
  auto* targets = cam->AddComponent<Camera2DTargetsBrumlo>();
  cam->AddComponent<Camera2DMoverStandard>();
  auto* punch = cam->AddComponent<Camera2DPunchRotation>();
  cam->AddComponent<Camera2D>()->targets = targets;
  Player* p = MakePlayer({0, 0});
  Fighter<AITemplate>("boar", {1.6f, 0});
  Swipe(p, 0, 3);
  bool rolled = false;
  // The frame of contact is not fixed, so the camera is polled before each step for at most 30
  // frames, 0.6 s.
  for (int i = 0; i < 30 && !rolled; ++i, Step()) rolled = punch->IsShaking();
  EXPECT_TRUE(rolled);
}

TEST_F(ArrowMovementTest, APushedPlayerHitsAnEnemyOutOfTheArena) {
  // The player stands 1.5 inside the enemy on the same radius, so a push at angle 0 drives the
  // enemy straight over the rim 2.5 further out.
  Player* p = MakePlayer({ARENA_RADIUS - 4, 0});
  AITemplate* enemy = Fighter<AITemplate>("boar", {ARENA_RADIUS - 2.5f, 0});
  enemy->pushForce->SetLife(10);
  enemy->pushForce->_life = 0;  // exhausted: takes the full knock-back
  int died = 0;
  enemy->OnDead.Add([&](Creature*, Vec2) { ++died; });
  Swipe(p, 0, 30);
  // Stepping ends with the first death or after 120 frames, 2.4 s. Stopping there also means the
  // player is checked before it can drift on towards the rim.
  for (int i = 0; i < 120 && !died; ++i) Step();
  EXPECT_EQ(died, 1);
  EXPECT_EQ(BrumloEvent::Instance()->diedFlg, Creature::DEATH_CAUSE_ARENA);
  EXPECT_FALSE(p->HasDied());
}

TEST_F(ArrowMovementTest, ADeadPlayersAimIsDroppedALivingPlayersKept) {
  Player* p = MakePlayer();
  arrow->BeginMove();
  p->Die();
  p->Resurect({0, 0}, 0);
  Step(3);
  EXPECT_FALSE(arrow->IsHeld()) << "resurrection after death drops the hold";
  arrow->BeginMove();
  p->Resurect({1, 0}, 0);
  // Checked without a step in between, so the hold must survive the Resurect call itself.
  EXPECT_TRUE(arrow->IsHeld()) << "moving a living player keeps its aim";
}

}  // namespace
