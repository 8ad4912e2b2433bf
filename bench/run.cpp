// A headless run of streamed segments from content, set up as the program runs headless: the
// virtual clock, the content polled once per frame, input, the UI, the render system on the null
// device and the sound mixed on the frame clock. Nobody plays, so the first segment's enemies
// fight the idle player. Prints frames per second of wall time and the multiple of real time at
// 60 frames per second (goal: at least 2,000), with the same figures from the thread's CPU time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "Figures.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentPollSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/ContentResources.h"
#include "game/framework/Resources.h"

namespace {

constexpr int FRAMES = 1800;  // 30 s at 60 frames per second

void BM_HeadlessRun(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "brumlo-bench-run";
  eng::Prefs::Open(dir);
  eng::LogCapture log;
  eng::EngineOptions options;
  options.seed = 7;
  eng::Engine engine(options);
  eng::ContentDatabase content;
  eng::ContentDatabase::Install(&content);
  eng::ContentPollSystem poll(engine, content);
  ContentResources resources(content);
  Resources::SetSource(&resources);
  eng::InputSystem input(engine);
  eng::UiSystem ui(engine);
  eng::RenderSystem render(engine, eng::RenderDevice::Create(eng::RenderBackend::None, 1280, 720));
  eng::AudioSystem audio(engine, eng::AudioOutputMode::Headless);

  double wall = 0, cpu = 0;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    eng::SceneManager::LoadSceneNow("Run");
    state.ResumeTiming();
    const double wallStart = bench::WallSeconds(), cpuStart = bench::ThreadCpuSeconds();
    engine.RunFrames(FRAMES);
    wall += bench::WallSeconds() - wallStart;
    cpu += bench::ThreadCpuSeconds() - cpuStart;
    frames += FRAMES;
  }
  bench::Record("wall", wall / static_cast<double>(frames));
  bench::Record("cpu", cpu / static_cast<double>(frames));

  eng::SceneManager::LoadSceneNow("Empty");
  Resources::SetSource(nullptr);
  eng::ContentDatabase::Install(nullptr);
  eng::Prefs::Close();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_HeadlessRun)->Unit(benchmark::kMillisecond)->Iterations(2);

void PrintSpeed() {
  auto wall = bench::Find("wall"), cpu = bench::Find("cpu");
  if (!wall || !cpu || *wall <= 0 || *cpu <= 0) return;
  std::printf(
      "headless run: %.0f frames per second, %.0f x real time at 60 fps (goal: at least 2,000); "
      "from CPU time %.0f frames per second, %.0f x\n",
      1 / *wall, 1 / *wall / 60, 1 / *cpu, 1 / *cpu / 60);
}

}  // namespace

int main(int argc, char** argv) {
  return bench::Main(argc, argv, PrintSpeed);
}
