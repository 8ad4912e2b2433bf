#pragma once
// Figures a benchmark program prints after its runs, whatever the reporter, format or output
// options: each benchmark records what it measured with its own clocks, and the program's main
// prints its summary lines from those records once every run is done.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <map>
#include <optional>
#include <string>

namespace bench {

inline std::map<std::string, double>& Records() {
  static std::map<std::string, double> records;
  return records;
}
// The last value recorded under `name` wins: Google Benchmark calls a benchmark again with more
// iterations until the run is long enough, and the last call is the one it reports.
inline void Record(const std::string& name, double value) {
  Records()[name] = value;
}
inline std::optional<double> Find(const std::string& name) {
  auto it = Records().find(name);
  return it == Records().end() ? std::nullopt : std::optional<double>(it->second);
}

// Seconds of wall time, and of CPU time of the calling thread.
inline double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
inline double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs the benchmarks the command line selects, then calls printSummary.
inline int Main(int argc, char** argv, void (*printSummary)()) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printSummary();
  return 0;
}

}  // namespace bench
