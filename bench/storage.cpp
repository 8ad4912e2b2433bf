// Writes and reads per second of the two preference stores, each on a file in a temporary
// directory. A write is one committed transaction; a read comes from the in-memory mirror.
// Writes are timed on the wall clock, as they wait on the file system.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempStores.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecurePrefs.h"

namespace {

constexpr int KEYS = 256;

// Both stores in a temporary directory, and the keys the benchmarks cycle through.
class StoreDir : public bench::TempStores {
 public:
  StoreDir() {
    for (int i = 0; i < KEYS; ++i) _keys.push_back("co_key" + std::to_string(i));
  }
  const std::string& Key(int i) const { return _keys[static_cast<size_t>(i % KEYS)]; }

 private:
  std::vector<std::string> _keys;
};

template <bool (*SET)(const std::string&, int)>
void BM_SetInt(benchmark::State& state) {
  StoreDir dir;
  if (!dir.Ready()) return state.SkipWithError("stores did not open");
  int i = 0;
  for (auto _ : state) {
    if (!SET(dir.Key(i), i)) return state.SkipWithError("write failed");
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}

template <bool (*SET)(const std::string&, int), int (*GET)(const std::string&, int)>
void BM_GetInt(benchmark::State& state) {
  StoreDir dir;
  if (!dir.Ready()) return state.SkipWithError("stores did not open");
  for (int i = 0; i < KEYS; ++i) SET(dir.Key(i), i);
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(GET(dir.Key(i++), 0));
  state.SetItemsProcessed(state.iterations());
}

template <bool (*SET)(const std::string&, const std::string&)>
void BM_SetString(benchmark::State& state) {
  StoreDir dir;
  if (!dir.Ready()) return state.SkipWithError("stores did not open");
  // Each value differs from the one it replaces: an unchanged row costs SQLite no page write.
  std::string value(64, 'v');
  int i = 0;
  for (auto _ : state) {
    std::string number = std::to_string(i);
    value.replace(0, number.size(), number);
    if (!SET(dir.Key(i++), value)) return state.SkipWithError("write failed");
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_SetInt<eng::Prefs::SetInt>)->Name("Prefs/SetInt")->UseRealTime();
BENCHMARK(BM_GetInt<eng::Prefs::SetInt, eng::Prefs::GetInt>)->Name("Prefs/GetInt");
BENCHMARK(BM_SetString<eng::Prefs::SetString>)->Name("Prefs/SetString64")->UseRealTime();
BENCHMARK(BM_SetInt<eng::SecurePrefs::SetInt>)->Name("SecurePrefs/SetInt")->UseRealTime();
BENCHMARK(BM_GetInt<eng::SecurePrefs::SetInt, eng::SecurePrefs::GetInt>)->Name("SecurePrefs/GetInt");
BENCHMARK(BM_SetString<eng::SecurePrefs::SetString>)->Name("SecurePrefs/SetString64")->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
