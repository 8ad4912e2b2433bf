// Cost of the physics queries fighters make every frame: a ray cast through Physics2D (which finds
// the engine's physics world, brings it up to date and maps the hit back to its collider) against the
// same ray cast on raw Box2D, with the engine holding as many other systems as a game run registers
// before its physics world (drawing, input, UI, sound, content loading...). Prints
// "engine/raw ray cast ratio with N other systems: R" after the runs, from the benchmark thread's
// CPU time; the lookup of the world must not grow with N.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Figures.h"
#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int BODIES = 40;
constexpr int RAYS = 64;  // per iteration, fanned out from the centre
const int OTHER_SYSTEMS[] = {0, 8, 32};

// A system that is not the physics world (each its own type, as the real ones are).
template <int N>
struct OtherSystem : eng::EngineSystem {};

void AddOthers(eng::Engine& engine, int count) {
  // Distinct types so a lookup has to reject each one on its own.
  for (int i = 0; i < count; ++i) {
    switch (i % 4) {
      case 0: engine.AdoptSystem(std::make_unique<OtherSystem<0>>()); break;
      case 1: engine.AdoptSystem(std::make_unique<OtherSystem<1>>()); break;
      case 2: engine.AdoptSystem(std::make_unique<OtherSystem<2>>()); break;
      default: engine.AdoptSystem(std::make_unique<OtherSystem<3>>()); break;
    }
  }
}

eng::Vec2 BodyPosition(int i) {
  return eng::Vec2{4.0f + static_cast<float>(i % 5), 0}.Rotated(360.0f * static_cast<float>(i) / BODIES);
}
eng::Vec2 RayDirection(int i) {
  return eng::Vec2{1, 0}.Rotated(360.0f * static_cast<float>(i) / RAYS);
}

void BM_EngineRaycast(benchmark::State& state) {
  eng::Debug::SetConsoleEnabled(false);
  eng::Engine engine;
  AddOthers(engine, static_cast<int>(state.range(0)));
  eng::PhysicsWorld::Install(engine);
  for (int i = 0; i < BODIES; ++i) {
    eng::GameObject* go = engine.CreateObject("body");
    go->transform().SetPosition(BodyPosition(i));
    go->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    go->AddComponent<eng::CircleCollider2D>()->SetRadius(0.4f);
  }
  engine.RunFrames(2);
  int hits = 0;
  const double start = bench::ThreadCpuSeconds();
  for (auto _ : state)
    for (int r = 0; r < RAYS; ++r)
      if (eng::Physics2D::Raycast({0, 0}, RayDirection(r), 20).collider) ++hits;
  benchmark::DoNotOptimize(hits);
  bench::Record("engine/" + std::to_string(state.range(0)),
                (bench::ThreadCpuSeconds() - start) / static_cast<double>(state.iterations()));
}

// The closest hit, as Physics2D reports it.
struct Closest : b2RayCastCallback {
  b2Fixture* fixture = nullptr;
  float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
    fixture = f;
    return fraction;
  }
};

void BM_RawRaycast(benchmark::State& state) {
  b2World world({0, 0});
  b2CircleShape circle;
  circle.m_radius = 0.4f;
  for (int i = 0; i < BODIES; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    const eng::Vec2 p = BodyPosition(i);
    def.position = {p.x, p.y};
    b2FixtureDef fd;
    fd.shape = &circle;
    world.CreateBody(&def)->CreateFixture(&fd);
  }
  world.Step(1.0f / 60, 8, 3);
  int hits = 0;
  const double start = bench::ThreadCpuSeconds();
  for (auto _ : state)
    for (int r = 0; r < RAYS; ++r) {
      Closest closest;
      const eng::Vec2 to = RayDirection(r) * 20;
      world.RayCast(&closest, {0, 0}, {to.x, to.y});
      if (closest.fixture) ++hits;
    }
  benchmark::DoNotOptimize(hits);
  bench::Record("raw", (bench::ThreadCpuSeconds() - start) / static_cast<double>(state.iterations()));
}

BENCHMARK(BM_EngineRaycast)->Arg(0)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawRaycast)->Unit(benchmark::kMicrosecond);

void PrintRatios() {
  const auto raw = bench::Find("raw");
  for (int n : OTHER_SYSTEMS)
    if (auto e = bench::Find("engine/" + std::to_string(n)); e && raw && *raw > 0)
      std::printf("engine/raw ray cast ratio with %d other systems: %.2f\n", n, *e / *raw);
}

}  // namespace

int main(int argc, char** argv) {
  return bench::Main(argc, argv, PrintRatios);
}
