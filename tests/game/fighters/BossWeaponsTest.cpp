#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/enemies/BossCannon.h"
#include "game/fighters/enemies/BossSpringPunch.h"
#include "game/fighters/body/SpringPunchForce.h"
#include "game/fighters/enemies/WeaponAim.h"

namespace {

using eng::Vec2;

// Most an aiming weapon turns in one frame of the fixture's clock.
constexpr float FRAME_TURN = BossCannon::AIM_SPEED * 0.02f;

// A clip whose events call `methods` in order, one every 0.1 s.
std::unique_ptr<eng::AnimationClip> FiringClip(const std::string& name,
                                               const std::vector<std::string>& methods) {
  auto clip = std::make_unique<eng::AnimationClip>();
  clip->name = name;
  clip->length = 0.1f * static_cast<float>(methods.size() + 1);
  for (size_t i = 0; i < methods.size(); ++i) {
    clip->events.push_back(eng::AnimationEvent{0.1f * static_cast<float>(i + 1), methods[i], {}});
  }
  return clip;
}

struct BossWeaponsTest : test::FighterTest {
  // The boss stands on the weapon's spot, so only the exclusion keeps it from being the target.
  Creature* boss = Fighter("Boss", {0, 0});
  std::unique_ptr<eng::AnimationClip> fire =
      FiringClip(BossCannon::FIRE_CLIP, {"FireParticles", "LaunchBullet", "PlaySoundFire"});

  // A cannon at the origin with a barrel, a muzzle at (1, 0) and a bullet template (a small body).
  BossCannon* Cannon() {
    eng::GameObject* go = engine.CreateObject("Cannon");
    go->SetActive(false);
    auto* cannon = go->AddComponent<BossCannon>();
    cannon->_creature = boss;
    cannon->_rotatePart = engine.CreateObject("Barrel");
    cannon->_rotatePart->transform().SetParent(&go->transform());
    cannon->_fakeBullet = engine.CreateObject("Muzzle");
    cannon->_fakeBullet->transform().SetPosition(Vec2{1, 0});
    eng::GameObject* bullet = engine.CreateObject("Bullet");
    bullet->transform().SetParent(&go->transform());
    auto* body = bullet->AddComponent<eng::Rigidbody2D>();
    body->SetMass(1);
    cannon->_bullet = body;
    auto* anim = go->AddComponent<eng::Animation>();
    anim->playAutomatically = false;
    anim->clips = {fire.get()};
    cannon->_animation = anim;
    go->SetActive(true);
    return cannon;
  }

  std::vector<eng::GameObject*> Bullets() {
    std::vector<eng::GameObject*> out;
    for (auto* b : engine.FindObjectsOfType<eng::Rigidbody2D>()) {
      if (b->gameObject().name == "Bullet(Clone)") out.push_back(&b->gameObject());
    }
    return out;
  }
};

TEST(WeaponAimTurn, TurnsTheShorterWayByAtMostTheStep) {
  struct Case {
    float current, wanted, step, expected;
  } cases[] = {
      {0, 10, 12, 10},        // within reach: arrives exactly
      {0, -90, 12, -12},      // clockwise is shorter
      {0, 180, 12, 12},       // exactly opposite: counter-clockwise
      {170, -170, 12, -178},  // across the wrap, not back through 0
      {-175, 175, 12, 175},   // arrives across the wrap
      {720, 0, 12, 0},        // an unwrapped start is read as its direction
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(WeaponAim::TurnTowards(c.current, c.wanted, c.step), c.expected, 1e-3f)
        << c.current << " -> " << c.wanted;
  }
}

TEST_F(BossWeaponsTest, CannonTurnsItsBarrelAtMostOneStepAFrameTowardsTheNearestOtherCreature) {
  BossCannon* cannon = Cannon();
  // The aim point is the creature's position + (0, 1.2): straight behind the barrel.
  Fighter("Player", {-5, -1.2f});
  Fighter("FarAway", {8, 0});
  Step();
  EXPECT_NEAR(cannon->_currAngle, FRAME_TURN, 1e-3f);
  EXPECT_NEAR(cannon->_rotatePart->transform().rotation(), FRAME_TURN, 1e-3f);
  Step(20);
  EXPECT_NEAR(cannon->_currAngle, 180, 1e-3f);
  EXPECT_NEAR(cannon->_rotatePart->transform().rotation(), 180, 1e-3f);
}

TEST_F(BossWeaponsTest, CannonTargetFollowsAutoAimAndFallsBackWhenNobodyQualifies) {
  BossCannon* cannon = Cannon();
  eng::GameObject* marker = engine.CreateObject("Marker");
  marker->transform().SetPosition(Vec2{0, -9});
  cannon->target = marker;
  Creature* player = Fighter("Player", {3, 0});
  Step();
  EXPECT_EQ(cannon->GetTarget(), &player->gameObject());
  cannon->DisableAutoAim();
  EXPECT_EQ(cannon->GetTarget(), marker);
  cannon->EnableAutoAim();
  player->Die();
  Step();
  EXPECT_EQ(cannon->GetTarget(), marker) << "a dead creature is no target";

  cannon->target = nullptr;
  cannon->SetCurrAngle(33);
  Step(5);
  EXPECT_FLOAT_EQ(cannon->_currAngle, 33) << "without a target the barrel keeps its angle";
}

TEST_F(BossWeaponsTest, CannonFiresFromItsClipAlongTheBarrelIntoTheGivenParent) {
  BossCannon* cannon = Cannon();
  Step();
  EXPECT_FALSE(cannon->_bullet->gameObject().activeSelf()) << "the template is hidden at start";
  eng::GameObject* holder = engine.CreateObject("Bullets");
  cannon->addBulletsToTransform = holder;
  cannon->_autoAim = false;
  cannon->SetCurrAngle(90);
  cannon->Fire();
  Step(30);
  std::vector<eng::GameObject*> bullets = Bullets();
  ASSERT_EQ(bullets.size(), 1u);
  eng::GameObject* b = bullets[0];
  EXPECT_TRUE(b->activeInHierarchy());
  EXPECT_EQ(b->transform().parent(), &holder->transform());
  // Launched from the muzzle with an impulse of 35 straight up; no gravity in the arena.
  Vec2 v = b->GetComponent<eng::Rigidbody2D>()->velocity();
  EXPECT_NEAR(v.x, 0, 1e-3f);
  EXPECT_NEAR(v.y, 35, 1e-2f);
  EXPECT_NEAR(b->transform().position2().x, 1, 1e-3f);

  // Without a parent given the copy stays at the scene root.
  cannon->addBulletsToTransform = nullptr;
  cannon->LaunchBullet();
  bullets = Bullets();
  ASSERT_EQ(bullets.size(), 2u);
  EXPECT_EQ(bullets[1]->transform().parent(), nullptr);
}

TEST_F(BossWeaponsTest, StoppedCannonNeitherAimsNorFiresAndCutsOffAClipInFlight) {
  BossCannon* cannon = Cannon();
  Fighter("Player", {0, 5});
  cannon->Fire();
  Step(3);  // the clip is playing; its bullet event is at 0.2 s
  cannon->Stop();
  float angle = cannon->_currAngle;
  Step(30);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_FLOAT_EQ(cannon->_currAngle, angle);
  cannon->Fire();
  EXPECT_FALSE(cannon->_animation->isPlaying());
  Step(30);
  cannon->LaunchBullet();
  EXPECT_TRUE(Bullets().empty()) << "a stopped cannon never launches";
}

struct SpringPunchTest : BossWeaponsTest {
  std::unique_ptr<eng::AnimationClip> punch = FiringClip("Punch", {"FireGlove"});

  BossSpringPunch* Glove() {
    eng::GameObject* go = engine.CreateObject("SpringPunch");
    go->SetActive(false);
    auto* punchComp = go->AddComponent<BossSpringPunch>();
    punchComp->_creature = boss;
    punchComp->_rotatePart = engine.CreateObject("Arm");
    punchComp->_rotatePart->transform().SetParent(&go->transform());
    eng::GameObject* glove = engine.CreateObject("Glove");
    glove->transform().SetPosition(Vec2{0, -3});  // far from every fighter
    auto* body = glove->AddComponent<eng::Rigidbody2D>();
    body->SetMass(10);  // heavy enough to stay below the physics' top speed when punched
    punchComp->_glove = body;
    auto* anim = go->AddComponent<eng::Animation>();
    anim->playAutomatically = false;
    anim->clip = punch.get();
    punchComp->_animation = anim;
    go->SetActive(true);
    return punchComp;
  }
};

TEST_F(SpringPunchTest, GloveAimsAtTheNearestOtherCreatureAndPunchesAtWhereItIsNow) {
  BossSpringPunch* glove = Glove();
  Creature* player = Fighter("Player", {0, 4});
  Step(10);
  EXPECT_NEAR(glove->_currAngle, 90, 1e-3f);
  EXPECT_NEAR(glove->_rotatePart->transform().rotation(), 90, 1e-3f);
  // The creature moves behind; the punch goes at it, not along the arm that still points up.
  player->transform().SetPosition(Vec2{-4, 0});
  glove->Fire();
  Step(1);
  EXPECT_NEAR(glove->_currAngle, 90 + FRAME_TURN, 1e-3f);
  Step(10);
  Vec2 v = glove->_glove->velocity();
  EXPECT_NEAR(v.x, -400.0f / 10, 1e-2f);
  EXPECT_NEAR(v.y, 0, 1e-2f);
}

TEST_F(SpringPunchTest, WithNobodyToAimAtTheGloveKeepsItsAngleAndPunchesNothing) {
  BossSpringPunch* glove = Glove();
  glove->_currAngle = -40;
  Step(3);
  EXPECT_FLOAT_EQ(glove->_currAngle, -40);
  glove->FireGlove();
  Step();
  EXPECT_FLOAT_EQ(glove->_glove->velocity().x, 0);
  EXPECT_FLOAT_EQ(glove->_glove->velocity().y, 0);

  Fighter("Player", {5, 0});
  glove->Stop();
  glove->Fire();
  Step(20);
  EXPECT_FALSE(glove->_animation->isPlaying());
  EXPECT_FLOAT_EQ(glove->_currAngle, -40) << "a stopped glove no longer aims";
  EXPECT_FLOAT_EQ(glove->_glove->velocity().x, 0);
}

TEST_F(SpringPunchTest, WhatTheGloveHitsIsThrownAwayFromItsAnchor) {
  eng::GameObject* anchor = engine.CreateObject("Anchor");
  anchor->transform().SetPosition(Vec2{-6, 5});  // clear of the boss
  eng::GameObject* glove = engine.CreateObject("Glove");
  glove->transform().SetPosition(Vec2{-2, 5});
  auto* gloveBody = glove->AddComponent<eng::Rigidbody2D>();
  glove->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
  glove->AddComponent<SpringPunchForce>()->_anchor = anchor;
  gloveBody->SetVelocity({5, 0});
  Creature* hit = Fighter("Victim", {-0.8f, 5.3f});
  auto* hitBody = hit->GetComponent<eng::Rigidbody2D>();
  Step(10);
  Vec2 v = hitBody->velocity();
  // A glove of the victim's mass at 5 could give it at most 5 by the contact alone.
  EXPECT_GT(v.x, 15) << "the punch's force is added";
  EXPECT_GT(v.y, 0);
}

TEST_F(SpringPunchTest, ShippedFiringClipsLaunchTheBulletAndThrowTheGlove) {
  eng::ContentDatabase content;
  auto* fireClip = content.Load<eng::AnimationClip>("clips/BossCannon/Fire.json");
  auto* punchClip = content.Load<eng::AnimationClip>("clips/BossSpringPunch/Punch.json");
  ASSERT_NE(fireClip, nullptr);
  ASSERT_NE(punchClip, nullptr);
  EXPECT_EQ(fireClip->name, BossCannon::FIRE_CLIP);
  BossCannon* cannon = Cannon();
  cannon->_animation->clips = {fireClip};
  BossSpringPunch* glove = Glove();
  glove->_animation->clip = punchClip;
  Fighter("Player", {0, 6});
  Step(30);  // both have turned to the player
  cannon->Fire();
  glove->Fire();
  Step(60);
  EXPECT_EQ(Bullets().size(), 1u);
  EXPECT_GT(glove->_glove->velocity().y, 30);
}

}  // namespace
