// Cost of a physics step through the whole engine (components, physics-step and contact hooks,
// contact dispatch, transform sync) against raw Box2D stepping identical bodies: N dynamic circles
// piled up in a ring arena. Prints "engine/raw ratio at N bodies: R" for each N after the runs, from
// the CPU time of the benchmark thread (steadier than wall time on a busy machine).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Figures.h"
#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr float ARENA_RADIUS = 8;
constexpr int ARENA_POINTS = 64;
constexpr float BALL_RADIUS = 0.4f;
constexpr float STEP = 0.02f;
const int COUNTS[] = {10, 50, 200};

// The ring, wound clockwise so the balls stay inside.
std::vector<eng::Vec2> Ring() {
  std::vector<eng::Vec2> p;
  for (int i = 0; i < ARENA_POINTS; ++i)
    p.push_back(eng::Vec2{ARENA_RADIUS, 0}.Rotated(-360.0f * static_cast<float>(i) / ARENA_POINTS));
  return p;
}

struct Start {
  eng::Vec2 position, velocity;
};
// The same starting states for both worlds: a grid inside the ring, velocities from a fixed sequence.
std::vector<Start> Starts(int n) {
  std::vector<Start> out;
  uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1;
  };
  const int side = 15;
  for (int i = 0; i < n; ++i) {
    float x = (static_cast<float>(i % side) - side / 2.0f) * 0.9f;
    float y = (static_cast<float>(i / side) - 6.0f) * 0.9f;
    out.push_back({{x, y}, {next() * 5, next() * 5}});
  }
  return out;
}

// What a fighter does at each step and contact: records its velocity, looks at the contact.
class BenchFighter : public eng::Component {
  ENG_TYPE(BenchFighter, eng::Component)
 public:
  eng::Rigidbody2D* body = nullptr;
  eng::Vec2 lastVelocity;
  int hits = 0;
  void OnPhysicsStep() override { lastVelocity = body->velocity(); }
  void OnCollisionEnter(const eng::Collision2D& c) override {
    if (c.rigidbody()) ++hits;
  }
};

void BM_EngineArena(benchmark::State& state) {
  eng::Debug::SetConsoleEnabled(false);
  eng::EngineOptions options;
  options.frameLength = STEP;  // one physics step per frame
  eng::Engine engine(options);
  eng::PhysicsWorld::Install(engine).b2().SetAllowSleeping(false);
  auto* ring = engine.CreateObject("arena")->AddComponent<eng::EdgeCollider2D>();
  ring->SetPoints(Ring());
  ring->SetClosed(true);
  for (const Start& s : Starts(static_cast<int>(state.range(0)))) {
    eng::GameObject* go = engine.CreateObject("ball");
    go->transform().SetPosition(s.position);
    auto* rb = go->AddComponent<eng::Rigidbody2D>();
    go->AddComponent<eng::CircleCollider2D>()->SetRadius(BALL_RADIUS);
    rb->SetVelocity(s.velocity);
    go->AddComponent<BenchFighter>()->body = rb;
  }
  engine.RunFrames(100);  // settle into the pile
  const double start = bench::ThreadCpuSeconds();
  for (auto _ : state) engine.Frame();
  bench::Record("engine/" + std::to_string(state.range(0)),
                (bench::ThreadCpuSeconds() - start) / static_cast<double>(state.iterations()));
}

void BM_RawArena(benchmark::State& state) {
  b2World world({0, -9.81f});
  world.SetAllowSleeping(false);
  b2BodyDef groundDef;
  b2Body* ground = world.CreateBody(&groundDef);
  std::vector<b2Vec2> ring;
  for (eng::Vec2 p : Ring()) ring.push_back({p.x, p.y});
  b2ChainShape chain;
  chain.CreateLoop(ring.data(), static_cast<int32>(ring.size()));
  b2FixtureDef chainFixture;
  chainFixture.shape = &chain;
  chainFixture.friction = 0.4f;
  ground->CreateFixture(&chainFixture);
  b2CircleShape circle;
  circle.m_radius = BALL_RADIUS;
  for (const Start& s : Starts(static_cast<int>(state.range(0)))) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {s.position.x, s.position.y};
    def.linearVelocity = {s.velocity.x, s.velocity.y};
    def.angularDamping = 0.05f;
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.density = 1.0f / (b2_pi * BALL_RADIUS * BALL_RADIUS);  // mass 1, as the engine's bodies
    fd.friction = 0.4f;
    body->CreateFixture(&fd);
  }
  for (int i = 0; i < 100; ++i) world.Step(STEP, 8, 3);
  const double start = bench::ThreadCpuSeconds();
  for (auto _ : state) world.Step(STEP, 8, 3);
  bench::Record("raw/" + std::to_string(state.range(0)),
                (bench::ThreadCpuSeconds() - start) / static_cast<double>(state.iterations()));
}

BENCHMARK(BM_EngineArena)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawArena)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void PrintRatios() {
  for (int n : COUNTS) {
    auto e = bench::Find("engine/" + std::to_string(n)), r = bench::Find("raw/" + std::to_string(n));
    if (e && r && *r > 0) std::printf("engine/raw ratio at %d bodies: %.2f\n", n, *e / *r);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return bench::Main(argc, argv, PrintRatios);
}
