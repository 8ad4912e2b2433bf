/*
 * Builds world props by hand on a small engine and checks how they move, spawn, pop and react to
 * the pause. Each test creates the objects, writes the prop's fields directly, then either calls a
 * trigger handler itself or steps frames and reads back transforms, bodies and counters. The
 * engine, the pause manager and the game layer come from the shared fixture. Grass and
 * GravityChanger are set up on an inactive object, because they must find their fields filled when
 * it is activated. Expected values assume frames of 0.02 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/pause/PauseManager.h"
#include "game/modes/Stat.h"
#include "game/world/props/Grass.h"
#include "game/world/props/GravityChanger.h"
#include "game/world/props/Mill.h"
#include "game/world/props/PopBalloon.h"
#include "game/world/props/RotateAnimation.h"
#include "game/world/props/Seagul.h"
#include "game/world/props/SeagulSpawner.h"
#include "tests/game/world/PausedWorld.h"

namespace {

using PropsTest = test::PausedWorld;

TEST_F(PropsTest, GrassLeansAwayByDistanceAndStraightensExactly) {
  eng::GameObject* go = engine.CreateObject("Grass");
  // Kept inactive until _gfx is set and turned to 10 degrees. That angle becomes the upright one
  // all expectations build on, so both must be in place before activation.
  go->SetActive(false);
  eng::GameObject* gfx = engine.CreateObject("gfx");
  gfx->transform().SetParent(&go->transform(), false);
  gfx->transform().SetLocalRotation(10);
  auto* grass = go->AddComponent<Grass>();
  grass->_gfx.Reset(gfx);
  go->SetActive(true);
  eng::GameObject* body = engine.CreateObject("body");
  auto* collider = body->AddComponent<eng::CircleCollider2D>();
  // To the right the lean follows 45 * (1 - dx / 3): 45 at 0, 22.5 at 1.5, and -22.5 at 4.5, where
  // it has changed sign. To the left, -1.5 mirrors 1.5.
  struct Case {
    float dx;
    float angle;
  } cases[] = {{0, 10 + 45}, {-1.5f, 10 - 22.5f}, {1.5f, 10 + 22.5f}, {4.5f, 10 - 22.5f}};
  for (const Case& c : cases) {
    body->transform().SetPosition(eng::Vec2{c.dx, 0});
    // The longest way is from 55 to -12.5, which is 67.5 degrees or 17 steps, so 40 calls reach
    // the target in each case.
    for (int i = 0; i < 40; ++i) grass->OnTriggerStay(*collider);  // 4 degrees per step at 200/s
    EXPECT_FLOAT_EQ(gfx->transform().localRotation(), c.angle) << c.dx;
  }
  // 40 degrees off upright at 3.6 per frame takes 12 frames, so the 15 below also show that the
  // grass stops at 10.
  gfx->transform().SetLocalRotation(10 + 40);
  grass->OnTriggerExit(*collider);
  float last = gfx->transform().localRotation();
  for (int i = 0; i < 15; ++i) {  // at most 3.6 degrees per frame at 180/s, never past upright
    engine.Frame();
    const float now = gfx->transform().localRotation();
    EXPECT_LE(last - now, 3.6f + 1e-3f);
    EXPECT_GE(now, 10);
    last = now;
  }
  EXPECT_FLOAT_EQ(gfx->transform().localRotation(), 10);
  pause->Pause(&game);  // grass ignores the pause
  grass->OnTriggerStay(*collider);
  EXPECT_NE(gfx->transform().localRotation(), 10);
}

TEST_F(PropsTest, SpawnerMakesTwoOrThreeGullsOnePerFrameThatStayInTheirArea) {
  auto templ = eng::Engine::CreateDetached("Gull");
  templ->AddComponent<Seagul>();
  auto marker = eng::Engine::CreateDetached("marker");
  // The pointer is taken before the move below hands the marker over to the template.
  templ->GetComponent<Seagul>()->target.Reset(marker.get());
  templ->AdoptDetachedChild(std::move(marker));
  std::vector<int> counts;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    eng::Random::InitState(seed);
    eng::GameObject* go = engine.CreateObject("Spawner");
    auto* spawner = go->AddComponent<SeagulSpawner>();
    spawner->_seagul = templ->GetComponent<Seagul>();
    spawner->_areaWidth = 6;
    spawner->_areaHeight = 2;
    engine.Frame();
    EXPECT_EQ(go->transform().childCount(), 2) << "one gull (with its marker) in the first frame";
    engine.RunFrames(5);
    int gulls = 0;
    // The markers hang beside the gulls under the spawner, so only children with a Seagul are
    // counted.
    for (int i = 0; i < go->transform().childCount(); ++i)
      if (go->transform().GetChild(i)->gameObject().GetComponent<Seagul>()) ++gulls;
    counts.push_back(gulls);
    engine.RunSeconds(3);
    for (Seagul* gull : engine.FindObjectsOfType<Seagul>()) {
      // The spawner stands at the origin, so an area of 6 by 2 reaches 3 to each side and 1 up and
      // down.
      EXPECT_LE(std::abs(gull->transform().position().x), 3.0f + 1e-4f);
      EXPECT_LE(std::abs(gull->transform().position().y), 1.0f + 1e-4f);
    }
    // Removes this seed's gulls, which the engine-wide search would otherwise find again in the
    // next round.
    eng::DestroyImmediate(go);
  }
  // Both counts must turn up among the 12 seeds; a fixed count would pass the range check below
  // but fail here.
  EXPECT_NE(std::find(counts.begin(), counts.end(), 2), counts.end());
  EXPECT_NE(std::find(counts.begin(), counts.end(), 3), counts.end());
  for (int c : counts) EXPECT_TRUE(c == 2 || c == 3) << c;
  templ.reset();
}

TEST_F(PropsTest, BalloonPopsOnceForItsLayersOnly) {
  Stat stat;
  eng::GameObject* go = engine.CreateObject("Balloon");
  go->AddComponent<eng::Rigidbody2D>();
  go->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
  auto* sprite = go->AddComponent<eng::SpriteRenderer>();
  eng::GameObject* rope = engine.CreateObject("rope");
  rope->transform().SetParent(&go->transform(), false);
  eng::GameObject* burst = engine.CreateObject("burst");
  burst->transform().SetParent(&go->transform(), false);
  auto* balloon = go->AddComponent<PopBalloon>();
  // Only bit 8 is set, so a hitter on layer 0 must leave the balloon whole.
  balloon->_mask = eng::LayerMask(1 << 8);
  balloon->_rope.Reset(rope);
  balloon->_popEffect.Reset(burst->AddComponent<eng::ParticleSystem>());
  balloon->_statBalloonsPopped = &stat;
  auto hit = [&](int layer) {
    eng::GameObject* other = engine.CreateObject("hitter");
    other->SetLayer(layer);
    // Two circles of radius 0.5 touch up to a distance of 1, so 0.9 makes them overlap from the
    // start.
    other->transform().SetPosition(eng::Vec2{0.9f, 0});
    other->AddComponent<eng::Rigidbody2D>();
    other->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
    engine.RunFrames(3);
    eng::DestroyImmediate(other);
    engine.RunFrames(2);
  };
  hit(0);
  EXPECT_FLOAT_EQ(stat.Amount(), 0);
  EXPECT_TRUE(rope->activeSelf());
  hit(8);
  EXPECT_FLOAT_EQ(stat.Amount(), 1);
  EXPECT_FALSE(rope->activeSelf());
  EXPECT_FALSE(sprite->enabled());
  EXPECT_EQ(burst->transform().parent(), nullptr) << "the burst stays where it popped";
  hit(8);
  EXPECT_FLOAT_EQ(stat.Amount(), 1) << "a popped balloon counts no more";
  // The burst has lost its parent and no longer goes as a child of the balloon, yet it must not
  // outlive it by more than a frame.
  eng::Ref<eng::GameObject> burstRef(burst);
  eng::DestroyImmediate(go);
  engine.Frame();
  EXPECT_FALSE(burstRef);
}

TEST_F(PropsTest, PauseStopsTheMillButNotTheSpinner) {
  eng::GameObject* go = engine.CreateObject("Mill");
  auto* body = go->AddComponent<eng::Rigidbody2D>();
  body->SetBodyType(eng::RigidbodyType2D::Kinematic);
  auto* mill = go->AddComponent<Mill>();
  mill->_rigidbody.Reset(body);
  mill->_speed = 100;
  auto* spinner = engine.CreateObject("spinner")->AddComponent<RotateAnimation>();
  spinner->speed = {0, 0, 50};
  engine.RunFrames(10);
  const float angle = body->rotation();
  // The angle is the speed times the mill's own running time, so that time has to stand still
  // during a pause. Otherwise the mill would jump ahead 20 degrees after the 10 paused frames.
  EXPECT_NEAR(angle, 100 * mill->totalTimeFixed, 1e-3f);
  pause->Pause(&game);
  engine.RunFrames(10);
  EXPECT_FLOAT_EQ(body->rotation(), angle);
  pause->Resume(&game);
  engine.Frame();
  EXPECT_NEAR(body->rotation(), angle + 100 * 0.02f, 1e-3f) << "it resumes from the same angle";
  // The spinner turned in all 21 frames: 10 before the pause, 10 during it and 1 after, which
  // makes 21 degrees.
  EXPECT_NEAR(spinner->transform().localRotation(), 50 * 21 * 0.02f, 1e-3f);
}

TEST_F(PropsTest, GravityChangerSetsTheWorldsGravityWhenCreated) {
  eng::GameObject* go = engine.CreateObject("Gravity");
  // The gravity is applied on activation, so the field has to be written while the object is still
  // inactive.
  go->SetActive(false);
  go->AddComponent<GravityChanger>()->_gravity = {0, -3};
  EXPECT_EQ(eng::Physics2D::gravity(), (eng::Vec2{0, 0}));
  go->SetActive(true);
  EXPECT_EQ(eng::Physics2D::gravity(), (eng::Vec2{0, -3}));
}

}  // namespace
