// The cost of routing one publisher analytics event to its targets through the local services,
// and of pumping the services' answers once per frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "sdk/LocalServices.h"

namespace {

void BM_DesignEventTo49(benchmark::State& state) {
  eng::Debug::SetConsoleEnabled(false);
  eng::Engine engine;
  sdk::LocalServices services{std::filesystem::path()};  // in memory: no file writes timed
  services.analytics.Initialize("bench", "", "");
  VindleSDKAdapter::Instance().Init();
  int n = 0;
  for (auto _ : state) {
    VindleAnalyticsManager::DesignEvent(49, "main", "crosspromotion", "impression");
    if (++n % 1024 == 0) {
      services.queue.Pump();
      services.analytics.ClearRecords();
      services.publisher.ClearCalls();
    }
  }
  VindleSDKAdapter::DestroyInstance();
}
BENCHMARK(BM_DesignEventTo49);

void BM_PumpAnswers(benchmark::State& state) {
  sdk::ServiceQueue queue;
  int ran = 0;
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) queue.Post(i % 3, [&ran] { ++ran; });
    for (int f = 0; f < 3; ++f) queue.Pump();
  }
  benchmark::DoNotOptimize(ran);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PumpAnswers)->Arg(16)->Arg(256);

}  // namespace

BENCHMARK_MAIN();
