// A headless fight in the test arena from content: the player and 20 enemies (the scene's three
// and 17 more boars and bears on a ring), run for 5 seconds of game time per iteration with no
// drawing. Reports frames per second of wall time and the share of that time spent in Box2D's
// world step (from the world's own step profile); the rest is the game's and the engine's work.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/Prefs.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/economy/ContentResources.h"
#include "game/framework/Resources.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DTargets.h"

namespace {

constexpr int ENEMIES = 20;
constexpr int FRAMES = 300;  // 5 s at 60 frames per second

// Sums the duration of every world step the physics world profiled.
class StepClock final : public eng::EngineSystem {
 public:
  void OnPhysicsStep(float) override {
    if (auto* world = eng::PhysicsWorld::Find()) ms += world->b2().GetProfile().step;
  }
  double ms = 0;
};

// Adds enemies from the content's templates until the scene holds `ENEMIES`, on a ring inside the
// arena, each a camera target after the player.
void FillArena() {
  int have = static_cast<int>(eng::FindObjectsOfType<AITemplate>().size());
  auto& db = eng::ContentDatabase::Current();
  const eng::GameObject* kinds[] = {db.LoadTemplate("templates/Fighters/Boar.json"),
                                    db.LoadTemplate("templates/Fighters/Bear.json")};
  Camera2DTargets* targets = Camera2D::script() ? Camera2D::script()->targets.Get() : nullptr;
  for (int i = 0; have < ENEMIES; ++i, ++have) {
    const float a = static_cast<float>(i) * 2.0f * 3.14159265f / (ENEMIES - 3);
    const float r = 3.5f + static_cast<float>(i % 3) * 1.1f;
    eng::GameObject* e = eng::Instantiate(*kinds[i % 2]);
    e->transform().SetPosition(eng::Vec2{r * std::cos(a), r * std::sin(a)});
    if (targets) targets->SetTarget(e, false);
  }
}

void BM_ArenaFight(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "brumlo-bench-arena";
  eng::Prefs::Open(dir);
  eng::LogCapture log;
  eng::Engine engine;
  eng::ContentDatabase content;
  eng::ContentDatabase::Install(&content);
  ContentResources resources(content);
  Resources::SetSource(&resources);
  StepClock clock;
  engine.AddSystem(&clock);

  double wallSeconds = 0, stepMs = 0;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    eng::SceneManager::LoadSceneNow("Arena");
    FillArena();
    clock.ms = 0;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    engine.RunFrames(FRAMES);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    stepMs += clock.ms;
    frames += FRAMES;
  }
  state.counters["fps"] = static_cast<double>(frames) / wallSeconds;
  state.counters["box2d_share"] = stepMs / 1000.0 / wallSeconds;
  std::printf(
      "arena with 1 player and %d enemies: %.0f frames per second of wall time, %.1f%% in Box2D's step\n",
      ENEMIES, static_cast<double>(frames) / wallSeconds, 100.0 * stepMs / 1000.0 / wallSeconds);

  engine.RemoveSystem(&clock);
  eng::SceneManager::LoadSceneNow("Empty");
  Resources::SetSource(nullptr);
  eng::ContentDatabase::Install(nullptr);
  eng::Prefs::Close();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_ArenaFight)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
