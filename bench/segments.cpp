// Segment streaming: the cost of making a cached segment template the live segment (instantiate,
// placeholders spawning enemies, gathering, and the previous segment's destruction at the end of
// the frame), one frame per iteration; and the weighted draw over collections of growing size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentPollSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/economy/ContentResources.h"
#include "game/framework/Resources.h"
#include "game/framework/utils/SeededRandom.h"
#include "game/world/segments/LevelCacher.h"
#include "game/world/segments/LevelCollection.h"
#include "game/world/segments/LevelRandomizer.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/LevelSegmentData.h"
#include "game/world/segments/SegmentCreator.h"

namespace {

void BM_CreateSegmentFromCache(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "brumlo-bench-segments";
  eng::Prefs::Open(dir);
  eng::LogCapture log;
  eng::Engine engine;
  eng::ContentDatabase content;
  eng::ContentDatabase::Install(&content);
  eng::ContentPollSystem poll(engine, content);
  ContentResources resources(content);
  Resources::SetSource(&resources);
  LevelCacher::ClearCache();

  // The base randomizer repeats its test segment: the guards segment, whose two placeholders draw
  // their enemies from a weighted set.
  auto* segmentData = content.Load<LevelSegmentData>("data/world/segments/Segment_RingGuard.json");
  eng::GameObject* go = engine.CreateObject("Segments");
  auto* randomizer = go->AddComponent<LevelRandomizer>();
  randomizer->_testSegment = segmentData;
  go->AddComponent<LevelCacher>();
  auto* creator = go->AddComponent<SegmentCreator>();
  creator->levelRandomizer = randomizer;
  engine.RunFrames(5);  // started, first segment live, background loads done

  for (auto _ : state) {
    LevelSegment* segment = creator->CreateSegment();
    benchmark::DoNotOptimize(segment);
    engine.Frame();
    // The enemies are detached and stay in the scene; clear them so every iteration is alike.
    for (const auto& enemy : creator->GetCurrentSegment()->GetEnemies())
      if (enemy) eng::Destroy(&enemy->gameObject());
  }
  state.SetItemsProcessed(state.iterations());
  Resources::SetSource(nullptr);
  eng::ContentDatabase::Install(nullptr);
  LevelCacher::ClearCache();
  eng::Prefs::Close();
}
BENCHMARK(BM_CreateSegmentFromCache)->Unit(benchmark::kMicrosecond);

void BM_WeightedDraw(benchmark::State& state) {
  std::vector<std::unique_ptr<LevelSegmentData>> owned;
  LevelCollection collection;
  for (int i = 0; i < state.range(0); ++i) {
    owned.push_back(std::make_unique<LevelSegmentData>());
    collection._levels.push_back(owned.back().get());
  }
  eng::Engine engine;
  auto* randomizer = engine.CreateObject("Randomizer")->AddComponent<LevelRandomizer>();
  SeededRandom::Seed(1);
  for (auto _ : state) benchmark::DoNotOptimize(randomizer->GetRndSegmentByChance(&collection, nullptr));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WeightedDraw)->Arg(8)->Arg(64)->Arg(512);

}  // namespace

BENCHMARK_MAIN();
