/*
 * Drives the particle simulation by hand with chosen time steps and seeded random numbers, so
 * counts, ages and positions can be worked out in advance. Each test starts from the Quiet
 * settings, which emit nothing, turns on only what it examines, then moves time with Advance,
 * often through Step, and inspects the live particles. The last test also draws them through the
 * shared pixel fixture.
 */
#include <gtest/gtest.h>

#include <random>

#include "RenderTestSupport.h"
#include "engine/render/ParticleSimulation.h"

using namespace rendertest;
using eng::ParticleSettings;
using eng::ParticleSimulation;
using eng::Vec2;

namespace {

// The generator is held by a shared pointer, so copies of the returned function go on drawing from
// one sequence instead of each repeating it.
std::function<float()> Seeded(unsigned seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return [engine] { return std::uniform_real_distribution<float>(0.0f, 1.0f)(*engine); };
}

ParticleSettings Quiet() {
  ParticleSettings s;
  s.emissionRate = 0;
  s.startLifetime = {1, 1};
  s.startSpeed = {0, 0};
  return s;
}

// Steps of 1/8 s are exact in binary, so rate counts come out whole.
void Step(ParticleSimulation& sim, int frames, float dt = 0.125f, Vec2 at = {}) {
  for (int i = 0; i < frames; ++i) sim.Advance(dt, at);
}

}  // namespace

TEST(ParticleSimulation, EmitsAtTheRateAndBurstsOncePerCycle) {
  ParticleSettings s = Quiet();
  s.emissionRate = 8;
  // Nothing dies within the test, so the live count equals the number emitted.
  s.startLifetime = {100, 100};
  s.duration = 1;
  s.bursts = {{0, 5}, {0.55f, 3}};
  ParticleSimulation sim(s, Seeded(1));
  Step(sim, 4);  // 0.5 s: 4 from the rate and the burst at 0
  EXPECT_EQ(sim.particleCount(), 9u);
  Step(sim, 4);  // 1.0 s: 4 more and the burst at 0.55
  // The rate gives 4 more and the second burst 3: 9 + 4 + 3 = 16.
  EXPECT_EQ(sim.particleCount(), 16u);
  // One long step of 2.5 s: two whole cycles (16 each) and half a cycle (the burst at 0 and 4).
  sim.Advance(2.5f, {});
  EXPECT_EQ(sim.particleCount(), 16u + 16u + 16u + 9u);
  // 3.5 s have passed in cycles of 1 s, so the time within the cycle is 0.5.
  EXPECT_NEAR(sim.time(), 0.5f, 1e-4f);
}

TEST(ParticleSimulation, NonLoopingSystemEndsAndParticlesDie) {
  ParticleSettings s = Quiet();
  s.looping = false;
  s.duration = 0.5f;
  s.bursts = {{0, 4}};
  s.startLifetime = {0.25f, 0.25f};
  ParticleSimulation sim(s, Seeded(2));
  sim.Advance(0.1f, {});
  EXPECT_EQ(sim.particleCount(), 4u);
  Step(sim, 1);
  EXPECT_EQ(sim.particleCount(), 4u);
  Step(sim, 1);
  EXPECT_EQ(sim.particleCount(), 0u);
  // The clock stands at 0.35 of a 0.5 s duration, so the system still plays although nothing is
  // alive.
  EXPECT_TRUE(sim.isPlaying());
  // Three more steps bring the clock to 0.725, past the duration.
  Step(sim, 3);
  EXPECT_FALSE(sim.isPlaying());
  EXPECT_TRUE(sim.isFinished());
}

TEST(ParticleSimulation, PlayStopPauseResumeAndPlayOnCreate) {
  ParticleSettings s = Quiet();
  s.playOnCreate = false;
  s.emissionRate = 8;
  s.startLifetime = {10, 10};
  s.startSpeed = {1, 1};
  s.emitAngle = 0;
  s.spreadAngle = 0;
  ParticleSimulation sim(s, Seeded(3));
  Step(sim, 5);
  EXPECT_EQ(sim.particleCount(), 0u);
  EXPECT_FALSE(sim.isPlaying());

  sim.Play();
  Step(sim, 5);
  ASSERT_EQ(sim.particleCount(), 5u);
  Vec2 before = sim.particles()[0].position;
  sim.Pause();
  Step(sim, 5);
  EXPECT_EQ(sim.particleCount(), 5u);
  EXPECT_EQ(sim.particles()[0].position, before);  // frozen
  // Pausing halts emission and movement but does not count as stopping.
  EXPECT_TRUE(sim.isPlaying());
  EXPECT_FALSE(sim.isEmitting());
  sim.Resume();
  Step(sim, 5);
  EXPECT_EQ(sim.particleCount(), 10u);
  EXPECT_GT(sim.particles()[0].position.x, before.x);

  sim.Stop();
  Step(sim, 5);
  EXPECT_EQ(sim.particleCount(), 10u);  // live ones run on
  sim.Stop(true);
  EXPECT_EQ(sim.particleCount(), 0u);
}

TEST(ParticleSimulation, DetachedParticlesOutliveTheEmitterInWorldSpace) {
  ParticleSettings s = Quiet();
  s.emissionRate = 8;
  s.startLifetime = {0.35f, 0.35f};
  ParticleSimulation sim(s, Seeded(4));
  Step(sim, 3, 0.125f, {5, 5});
  ASSERT_EQ(sim.particleCount(), 3u);
  sim.Advance(0.01f, {100, 100});  // moving the emitter leaves live particles where they are
  EXPECT_EQ(sim.particles()[0].position, (Vec2{5, 5}));
  sim.Detach();
  sim.Play();
  EXPECT_FALSE(sim.isPlaying());
  EXPECT_FALSE(sim.isFinished());
  // 0.625 s is longer than the 0.35 s lifetime, and a detached system emits no more, so it runs
  // empty.
  Step(sim, 5);
  EXPECT_TRUE(sim.isFinished());
}

TEST(ParticleSimulation, SeededRunsRepeatAndSettingsShapeParticles) {
  ParticleSettings s = Quiet();
  s.emissionRate = 50;
  s.startLifetime = {1, 3};
  s.startSpeed = {2, 4};
  s.startSize = {0.5f, 1.5f};
  s.startColorMin = {1, 0, 0, 1};
  s.startColorMax = {0, 0, 1, 1};
  s.gravity = {0, -10};
  s.emitRadius = 2;
  s.maxParticles = 30;
  s.sizeOverLifetime = {{0, 1}, {1, 0}};
  ParticleSimulation a(s, Seeded(7)), b(s, Seeded(7));
  Step(a, 10);
  Step(b, 10);
  // 50 a second over 1.25 s would otherwise make about 62.
  ASSERT_EQ(a.particleCount(), 30u);  // capped
  for (size_t i = 0; i < a.particleCount(); ++i) {
    const auto& p = a.particles()[i];
    EXPECT_EQ(p.position, b.particles()[i].position);
    EXPECT_GE(p.lifetime, 1);
    EXPECT_LE(p.lifetime, 3);
    EXPECT_GE(p.startSize, 0.5f);
    EXPECT_LE(p.startSize, 1.5f);
    // One random mix between red and blue sets the whole colour, so r + b stays 1; channels picked
    // separately would break this.
    EXPECT_NEAR(p.startColor.r + p.startColor.b, 1, 1e-5f);
    EXPECT_EQ(p.startColor.g, 0);
  }
  // Gravity pulls every particle's velocity down by the same amount per second.
  ParticleSettings g = Quiet();
  g.bursts = {{0, 1}};
  g.gravity = {0, -10};
  g.startLifetime = {5, 5};
  ParticleSimulation fall(g, Seeded(1));
  Step(fall, 10);
  EXPECT_NEAR(fall.particles()[0].velocity.y, -10 * 0.125f * 9,
              1e-4f);  // born in the first step, then 9 steps
  EXPECT_FLOAT_EQ(s.SizeAt(0.25f), 0.75f);
  // Past the last key the curve holds its final value.
  EXPECT_FLOAT_EQ(s.SizeAt(2), 0);
}

class ParticlePixels : public PixelTest {};

TEST_F(ParticlePixels, DrawsParticlesWithColourOverLife) {
  ParticleSettings s = Quiet();
  s.bursts = {{0, 1}};
  s.startSize = {20, 20};
  s.startColorMin = s.startColorMax = {1, 1, 1, 1};
  s.colorOverLifetime = {{0, RED}, {1, BLUE}};
  s.startLifetime = {1, 1};
  ParticleSimulation sim(s, Seeded(9));
  sim.Advance(0.001f, {});
  eng::DrawParticles(list, {}, sim);
  Render();
  EXPECT_TRUE(Near(At(0, 0), RED, 0.02f));
  list.Clear();
  // Stops at 0.999 of the 1 s lifetime: almost fully blue, but not yet dead and removed.
  sim.Advance(0.998f, {});
  eng::DrawParticles(list, {}, sim);
  Render();
  Save("particles");
  EXPECT_TRUE(Near(At(0, 0), BLUE, 0.02f));
  // Size 20 reaches 10 from the centre, so 15 is outside.
  EXPECT_TRUE(Near(At(0, 15), eng::Color::Black()));
}
