// A headless fight in the test arena from content: the player and N enemies (the scene's three and
// more boars and bears on rings), run for 5 seconds of game time per iteration with no drawing, for
// 20, 100 and 500 enemies. Box2D's world step is timed by the world's own step profile; the rest of
// the frame is the game's own work (the game and the engine around the physics). Prints, for each
// count, the frame's cost per enemy and the game's own work against the physics step. Goals: the
// cost per enemy at 500 at most 1.5 times that at 20; at 20, the game's own work at most the step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "Figures.h"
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

constexpr int FRAMES = 300;  // 5 s at 60 frames per second
const int COUNTS[] = {20, 100, 500};

// Sums the duration of every world step the physics world profiled.
class StepClock final : public eng::EngineSystem {
 public:
  void OnPhysicsStep(float) override {
    if (auto* world = eng::PhysicsWorld::Find()) ms += world->b2().GetProfile().step;
  }
  double ms = 0;
};

// Adds enemies from the content's templates until the scene holds `enemies`, on rings inside the
// arena, each a camera target after the player.
void FillArena(int enemies) {
  int have = static_cast<int>(eng::FindObjectsOfType<AITemplate>().size());
  auto& db = eng::ContentDatabase::Current();
  const eng::GameObject* kinds[] = {db.LoadTemplate("templates/Fighters/Boar.json"),
                                    db.LoadTemplate("templates/Fighters/Bear.json")};
  Camera2DTargets* targets = Camera2D::script() ? Camera2D::script()->targets.Get() : nullptr;
  const int rings = std::max(3, enemies / 10);
  for (int i = 0; have < enemies; ++i, ++have) {
    const float a = static_cast<float>(i) * 2.0f * 3.14159265f / static_cast<float>(enemies - 3);
    const float r = 1.5f + 4.5f * static_cast<float>(i % rings) / static_cast<float>(rings);
    eng::GameObject* e = eng::Instantiate(*kinds[i % 2]);
    e->transform().SetPosition(eng::Vec2{r * std::cos(a), r * std::sin(a)});
    if (targets) targets->SetTarget(e, false);
  }
}

void BM_ArenaFight(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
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
    FillArena(enemies);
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
  const std::string key = std::to_string(enemies);
  bench::Record("frame " + key, wallSeconds / static_cast<double>(frames));
  bench::Record("step " + key, stepMs / 1000.0 / static_cast<double>(frames));

  engine.RemoveSystem(&clock);
  eng::SceneManager::LoadSceneNow("Empty");
  Resources::SetSource(nullptr);
  eng::ContentDatabase::Install(nullptr);
  eng::Prefs::Close();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_ArenaFight)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

void PrintCosts() {
  std::optional<double> perEnemyAt20;
  for (int n : COUNTS) {
    const std::string key = std::to_string(n);
    auto frame = bench::Find("frame " + key), step = bench::Find("step " + key);
    if (!frame || !step) continue;
    const double own = *frame - *step, perEnemy = *frame / n;
    if (n == 20) perEnemyAt20 = perEnemy;
    char versus[48] = "";
    if (perEnemyAt20 && n != 20)
      std::snprintf(versus, sizeof versus, " (%.2f x that at 20)", perEnemy / *perEnemyAt20);
    std::printf(
        "arena with %d enemies: %.1f us per frame, %.2f us per enemy%s; Box2D's step %.1f us, the game's "
        "own work %.1f us (%.2f x the step)\n",
        n, *frame * 1e6, perEnemy * 1e6, versus, *step * 1e6, own * 1e6, own / *step);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return bench::Main(argc, argv, PrintCosts);
}
