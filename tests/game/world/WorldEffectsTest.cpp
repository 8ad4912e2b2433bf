/*
 * Checks three world effects by building small scenes in code, without loading content. Each test
 * sets an effect's fields directly, advances its own engine by frames or seconds, and compares the
 * resulting transforms or velocities with numbers worked out by hand. Engines are local to a test,
 * but the physics settings are static and shared by the whole program.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/effects/AttentionEffect.h"
#include "game/world/effects/FlyEffect.h"
#include "game/world/effects/StarEffect.h"

namespace {

TEST(WorldEffectsTest, StarBurstGrowsTenRaysAlternatelyAndSpinsItsContainer) {
  eng::Engine engine;
  eng::GameObject* go = engine.CreateObject("Stars");
  // Inactive while the component is added and its fields are filled, so the effect first runs with
  // its ray, container and colour in place.
  go->SetActive(false);
  eng::GameObject* container = engine.CreateObject("Container");
  container->transform().SetParent(&go->transform());
  eng::GameObject* part = engine.CreateObject("Ray");
  part->transform().SetParent(&go->transform());
  part->AddComponent<eng::SpriteRenderer>();
  auto* stars = go->AddComponent<StarEffect>();
  stars->_starPart = part;
  stars->_container = container;
  stars->color = eng::Color{1, 0, 0, 1};
  go->SetActive(true);
  engine.Frame();
  EXPECT_FALSE(part->activeSelf()) << "the template hides";
  engine.RunSeconds(1);
  const auto& rays = container->transform().children();
  ASSERT_EQ(rays.size(), 10u);
  for (size_t i = 0; i < rays.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(rays[i]->localRotation(), StarEffect::RayAngle(static_cast<int>(i)), 1e-4f);
    EXPECT_NEAR(rays[i]->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(rays[i]->gameObject().GetComponent<eng::SpriteRenderer>()->color, (eng::Color{1, 0, 0, 1}));
  }
  // The loop compares the rays with RayAngle itself, so these two fixed values pin the formula's
  // ends.
  EXPECT_EQ(StarEffect::RayAngle(0), -9.0f);
  EXPECT_EQ(StarEffect::RayAngle(9), 171.0f);
  const float spun = container->transform().localRotation();
  // The 1.5 degree tolerance equals 0.05 seconds of spin, which leaves room for the extra frame
  // run before the full second.
  EXPECT_NEAR(spun, 30.0f * 1.0f, 1.5f) << "30 degrees per second since the start";
}

TEST(WorldEffectsTest, AttentionPulseCutsTheOvershoot) {
  struct Case {
    float x, share;
  } cases[] = {{0, 0}, {1, 1}, {0.8f, 1}, {0.3f, 0.9071f}};
  for (const Case& c : cases) EXPECT_NEAR(AttentionEffect::PulseShare(c.x), c.share, 1e-3f) << c.x;

  eng::Engine engine;
  eng::GameObject* go = engine.CreateObject("Marker");
  go->transform().SetLocalScale(eng::Vec2{2, 2});
  auto* pulse = go->AddComponent<AttentionEffect>();
  pulse->_amount = 0.5f;
  pulse->_speed = 2;
  float largest = 0;
  for (int i = 0; i < 120; ++i) {
    engine.Frame();
    largest = std::max(largest, go->transform().localScale().x);
    EXPECT_GE(go->transform().localScale().x, 2.0f - 1e-4f);
  }
  // The amount is added to the resting scale, 2 + 0.5, and doesn't multiply it, which would give
  // 3.
  EXPECT_NEAR(largest, 2.5f, 1e-3f);
}

TEST(WorldEffectsTest, BlastPushesOncePerColliderByDistanceAndSparesItsOwnBody) {
  eng::Physics2D::SetGravity({0, 0});
  {
    eng::Engine engine;
    auto ball = [&](eng::Vec2 at) {
      eng::GameObject* g = engine.CreateObject("Ball");
      g->transform().SetPosition(at);
      auto* b = g->AddComponent<eng::Rigidbody2D>();
      g->AddComponent<eng::CircleCollider2D>()->SetRadius(0.1f);
      b->SetMass(1);
      return b;
    };
    eng::Rigidbody2D* own = ball({0, 0});
    eng::GameObject* fx = engine.CreateObject("Blast");
    fx->transform().SetParent(&own->transform());
    auto* blast = fx->AddComponent<FlyEffect>();
    blast->_radius = 4;
    blast->_strength = 100;
    blast->_mask = eng::Physics2D::ALL_LAYERS;
    eng::Rigidbody2D* half = ball({2, 0});
    // Its centre lies beyond the radius, but its collider reaches in to 3.95. A linear falloff
    // gives 1 - 4.05 / 4 = -0.0125, hence the slight pull.
    eng::Rigidbody2D* edge = ball({0, 4.05f});
    eng::Rigidbody2D* outside = ball({0, -6});
    engine.Frame();
    blast->Explode();
    engine.RunFrames(3);
    // Half the radius away leaves half the strength: 50 on mass 1 for one 0.02 second step gives
    // speed 1. A second push would double it.
    EXPECT_NEAR(half->velocity().x, 50 * 0.02f, 1e-3f);
    EXPECT_LE(edge->velocity().y, 0.0f) << "at the edge: nothing (a touch beyond: a slight pull)";
    EXPECT_GT(edge->velocity().y, -0.1f);
    EXPECT_EQ(outside->velocity().y, 0.0f);
    EXPECT_EQ(own->velocity().x, 0.0f);
  }
  // Zero gravity would otherwise carry over into later tests. The checks above don't return early,
  // so a failed one still reaches this reset.
  eng::Physics2D::ResetSettings();
}

}  // namespace
