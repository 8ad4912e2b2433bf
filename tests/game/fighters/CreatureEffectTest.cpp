/*
 * Checks the timed poison and confusion effects by building fighters in a test engine, triggering
 * an effect and advancing time with Step, where one step is 0.02 s. Poison passes from the
 * receiver to displays on the fighter and its children, so the probe's call log, the gravity scale
 * and the particle system show when it began and ended. Confusion starts from a hit that takes the
 * fighter's life, after which the sprite and the line pulse along a colour curve. The fighters are
 * created inactive, fitted with components and then activated, so the effects start with their
 * settings in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/effects/ConfusedEffect.h"
#include "game/fighters/effects/ConfusedEffectLineRender.h"
#include "game/fighters/effects/ConfusedEffectSprite.h"
#include "game/fighters/effects/CreatureEffectParticles.h"
#include "game/fighters/effects/PoisonApplier.h"
#include "game/fighters/effects/PoisonReceiver.h"

namespace {

using eng::Color;
using eng::Vec2;

// Logs "apply" / "remove" for the poison it is shown.
class PoisonProbe : public eng::Component, public IPoison {
  ENG_TYPE(PoisonProbe, eng::Component)
 public:
  // Kept in call order, so a repeated or missing call shows up as well as a wrong sequence.
  std::vector<std::string> calls;
  void ApplyPoison() override { calls.push_back("apply"); }
  void RemovePoison() override { calls.push_back("remove"); }
};

struct CreatureEffectTest : test::FighterTest {
  // A player-like fighter with a poison receiver, the arrow movement's gravity display and a probe.
  struct Poisoned {
    Creature* creature = nullptr;
    PoisonReceiver* poison = nullptr;
    PoisonProbe* probe = nullptr;
  };
  // The duration is in seconds and is written before activation. The closing Step gives the
  // components one frame before a test applies the poison.
  Poisoned PoisonableFighter(float duration) {
    Poisoned p;
    p.creature = Fighter("player", {0, 0}, "Untagged", false);
    eng::GameObject& go = p.creature->gameObject();
    go.AddComponent<ArrowMovement>();
    p.probe = go.AddComponent<PoisonProbe>();
    p.poison = go.AddComponent<PoisonReceiver>();
    p.poison->_duration = duration;
    go.SetActive(true);
    Step();
    return p;
  }
  float Gravity(const Poisoned& p) { return p.creature->thisRigidbody->gravityScale(); }
};

TEST_F(CreatureEffectTest, PoisonRunsItsDurationAndARefreshOnlyRestartsTheClock) {
  Poisoned p = PoisonableFighter(0.2f);
  EXPECT_EQ(p.poison->DisplayCount(), 2u) << "the arrow movement and the probe";
  p.poison->Apply();
  EXPECT_TRUE(p.poison->IsActive());
  EXPECT_FLOAT_EQ(Gravity(p), -0.6f);
  Step(8);  // 0.16 s
  // The first application has 0.04 s left here. The refresh must not multiply gravity again: 1 *
  // -0.6 * -0.6 would give 0.36, and a single division at the end would not bring back 1.
  p.poison->Apply();
  EXPECT_FLOAT_EQ(Gravity(p), -0.6f) << "multiplied once";
  // Now 0.32 s after the first application but 0.16 s after the refresh. The next three steps make
  // that 0.22 s, past the 0.2 s duration.
  Step(8);
  EXPECT_TRUE(p.poison->IsActive()) << "the refresh gave the full 0.2 s again";
  Step(3);
  EXPECT_FALSE(p.poison->IsActive());
  EXPECT_FLOAT_EQ(Gravity(p), 1) << "divided back once";
  EXPECT_EQ(p.probe->calls, (std::vector<std::string>{"apply", "remove"}));
  p.poison->Done();
  EXPECT_EQ(p.probe->calls.size(), 2u) << "ending an ended effect does nothing";
}

// The 10 s duration cannot run out within this test, so the removal has to come from the death and
// resurrection. The last five steps check that no second removal follows.
TEST_F(CreatureEffectTest, ResurrectionEndsThePoisonAndTheFighterFallsDownAgain) {
  Poisoned p = PoisonableFighter(10);
  p.creature->thisRigidbody->SetGravityScale(2);
  p.poison->Apply();
  p.creature->Die();
  p.creature->Resurect({0, 0}, 0);
  EXPECT_FALSE(p.poison->IsActive());
  EXPECT_EQ(p.probe->calls, (std::vector<std::string>{"apply", "remove"}));
  EXPECT_GT(Gravity(p), 0) << "never left falling upward";
  Step(5);
  EXPECT_EQ(p.probe->calls.size(), 2u);
}

TEST_F(CreatureEffectTest, PoisonClockStandsStillWhilePausedAndZeroDurationEndsNextFrame) {
  Poisoned p = PoisonableFighter(0.1f);
  p.poison->Apply();
  // Two steps use 0.04 s of the 0.1 s. The 30 paused steps would be 0.6 s, enough to end the
  // poison if its clock ran. After Resume, four steps take 0.08 s from the remaining 0.06 s.
  Step(2);
  p.poison->Pause();
  Step(30);
  EXPECT_TRUE(p.poison->IsActive());
  EXPECT_NEAR(p.poison->TimeLeft(), 0.06f, 1e-5f);
  p.poison->Resume();
  Step(4);
  EXPECT_FALSE(p.poison->IsActive());

  p.poison->_duration = 0;
  p.poison->Apply();
  EXPECT_TRUE(p.poison->IsActive()) << "on until the next frame";
  Step();
  EXPECT_FALSE(p.poison->IsActive());
}

TEST_F(CreatureEffectTest, PoisonApplierPoisonsTheFighterItTouches) {
  Poisoned p = PoisonableFighter(5);
  p.creature->thisRigidbody->SetGravityScale(0);  // no drifting in the empty arena
  eng::GameObject* spike = engine.CreateObject("spike");
  spike->transform().SetPosition(Vec2{-2, 0});
  // A speed of 10 is 0.2 units per step, so the spike covers the 2 units to the fighter in about
  // ten steps. The loop's limit of 30 turns a missed contact into a failure instead of a hang. The
  // 5 s poison outlasts those 0.6 s, so no remove is logged.
  spike->AddComponent<eng::Rigidbody2D>()->SetVelocity({10, 0});
  spike->AddComponent<eng::CircleCollider2D>()->SetRadius(0.3f);
  spike->AddComponent<PoisonApplier>();
  for (int i = 0; i < 30 && !p.poison->IsActive(); ++i) Step();
  EXPECT_TRUE(p.poison->IsActive());
  EXPECT_EQ(p.probe->calls, (std::vector<std::string>{"apply"}));
}

TEST_F(CreatureEffectTest, ParticlesRunWhileThePoisonDoes) {
  Creature* c = Fighter("enemy", {0, 0}, "Untagged", false);
  eng::GameObject* cloud = engine.CreateObject("cloud");
  cloud->transform().SetParent(&c->transform(), false);
  auto* particles = cloud->AddComponent<eng::ParticleSystem>();
  // With automatic play off, the isPlaying check after Apply cannot pass by itself.
  particles->settings().playOnCreate = false;
  cloud->AddComponent<CreatureEffectParticles>()->_particles = particles;
  auto* poison = c->gameObject().AddComponent<PoisonReceiver>();
  poison->_duration = 0.1f;
  c->gameObject().SetActive(true);
  Step();
  poison->Apply();
  EXPECT_TRUE(particles->isPlaying());
  Step(6);
  EXPECT_FALSE(particles->isPlaying());
}

TEST_F(CreatureEffectTest, ConfusionShowsItsObjectAndPulsesUntilDeath) {
  AITemplate* enemy = Fighter<AITemplate>("enemy", {0, 0}, "Untagged", false);
  eng::GameObject* stars = engine.CreateObject("stars");
  stars->transform().SetParent(&enemy->transform(), false);
  stars->AddComponent<ConfusedEffect>();
  eng::GameObject* skin = engine.CreateObject("skin");
  skin->transform().SetParent(&enemy->transform(), false);
  auto* sprite = skin->AddComponent<eng::SpriteRenderer>();
  sprite->color = Color{1, 1, 1, 0.5f};
  auto* spritePulse = skin->AddComponent<ConfusedEffectSprite>();
  eng::GameObject* outline = engine.CreateObject("outline");
  outline->transform().SetParent(&enemy->transform(), false);
  auto* line = outline->AddComponent<eng::LineRenderer>();
  // The two ends get different alphas so that the later checks can tell which one the pulse
  // copies.
  line->SetColors(Color{1, 1, 1, 0.8f}, Color{1, 1, 1, 1});
  auto* linePulse = outline->AddComponent<ConfusedEffectLineRender>();
  enemy->gameObject().SetActive(true);
  EXPECT_FALSE(stars->activeSelf()) << "hidden from creation";
  enemy->pushForce->onlyReceiveForceIfLifeRatioIsBelow = 0;  // stays in place when hit
  Step();

  // The force works out as a hit of (4900 - 500) / 4000 = 1.1, more than the whole life.
  enemy->pushForce->GetPushForceFromAnother(0, 500 + 4000 * 1.1f, 1, nullptr, 1, false);
  EXPECT_TRUE(stars->activeSelf()) << "shown at no life";
  EXPECT_TRUE(spritePulse->IsPulsing());
  EXPECT_EQ(sprite->color, (Color{58 / 255.0f, 58 / 255.0f, 58 / 255.0f, 0.5f})) << "starts dead, alpha kept";
  Step(10);  // t = 0.2: s = |sin 0.8| = 0.717 -> e = 1 - 0.5 sin(0.717 pi)
  // The curve is recomputed here by hand: s = 0.717 gives e = 1 - 0.5 * 0.776 = 0.612, so the
  // colour is about 61 percent of the way from dead to alive.
  const float s = std::fabs(std::sin(0.8f));
  const float e = 1 - 0.5f * std::sin(std::numbers::pi_v<float> * s);
  const Color expected = Color::Lerp(linePulse->colorDead, linePulse->colorAlive, e);
  EXPECT_NEAR(line->startColor.r, expected.r, 1e-4f);
  EXPECT_NEAR(line->endColor.g, expected.g, 1e-4f);
  EXPECT_FLOAT_EQ(line->startColor.a, 0.8f);
  EXPECT_FLOAT_EQ(line->endColor.a, 0.8f) << "both ends take the start colour's alpha";
  EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);

  // Restarting first means that the pause below freezes the pulse at the known dead colour, so
  // that comparison needs no curve value.
  spritePulse->Confused();
  EXPECT_EQ(sprite->color, (Color{58 / 255.0f, 58 / 255.0f, 58 / 255.0f, 0.5f})) << "restarted at t = 0";
  spritePulse->Pause();
  Step(10);
  EXPECT_EQ(sprite->color, (Color{58 / 255.0f, 58 / 255.0f, 58 / 255.0f, 0.5f}))
      << "paused pulse stands still";
  spritePulse->Resume();

  Step(3);
  const Color last = line->startColor;
  // Both pulses are stopped by direct calls and not through enemy->Die(). The line's colour is
  // sampled just before, and has to survive five more steps.
  linePulse->Died(enemy, {0, 0});
  spritePulse->StopEffect();
  Step(5);
  EXPECT_EQ(line->startColor, last) << "keeps the colour it had";
  EXPECT_FALSE(linePulse->IsPulsing());
  EXPECT_TRUE(stars->activeSelf()) << "nothing hides the confusion object again";

  // The curve: dead at t = 0, alive at |sin 4t| = 1, half way where either sine piece gives 0.5,
  // dead again after pi/4 s.
  const Color dead = linePulse->colorDead, alive = linePulse->colorAlive;
  EXPECT_EQ(linePulse->ColorAt(0), dead);
  // Here 4t = pi/2, so the sine peaks at 1.
  EXPECT_NEAR(linePulse->ColorAt(std::numbers::pi_v<float> / 8).r, alive.r, 1e-5f);
  // Here s = 0.5 and e = 1 - 0.5 * sin(pi/2) = 0.5, the midpoint of the two colours.
  EXPECT_NEAR(linePulse->ColorAt(std::asin(0.5f) / 4).r, (dead.r + alive.r) / 2, 1e-4f);
  EXPECT_NEAR(linePulse->ColorAt(std::numbers::pi_v<float> / 4).r, dead.r, 1e-5f);
}

}  // namespace
