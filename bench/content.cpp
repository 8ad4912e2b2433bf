// Content costs: checking (loading) the whole content folder, loading a 50-object template from its
// file, and instantiating that template.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/core/Engine.h"

namespace {

// Times three content operations: checking the default content root, loading one generated
// template, and copying that template into a live engine. The two template benchmarks first build
// a FiftyObjectContent, which writes a JSON tree into a temporary folder and removes it when the
// benchmark function returns. BenchMover is the component named throughout that JSON, so its four
// field names must match the keys written there.
class BenchMover : public eng::Component {
  ENG_TYPE(BenchMover, eng::Component)
  float speed = 0;
  eng::Vec2 direction;
  eng::Ref<eng::GameObject> leader;
  std::vector<int> steps;
  void Fields(eng::FieldVisitor& v) {
    v("speed", speed);
    v("direction", direction);
    v("leader", leader);
    v("steps", steps);
  }
};

// A root with 7 groups of 6 parts and one more object per group: 50 objects, each with a component
// whose reference points into the tree.
class FiftyObjectContent {
 public:
  FiftyObjectContent() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brumlo-bench-XXXXXX").string();
    // mkdtemp replaces the trailing X characters in place, so pattern holds the real folder name
    // only after success.
    if (mkdtemp(pattern.data())) root = pattern;
    std::string mover = R"({"type": "BenchMover", "fields": {"speed": 2.5, "direction": [1, 0],
                           "leader": "#root", "steps": [1, 2, 3]}})";
    std::string groups;
    for (int g = 0; g < 7; ++g) {
      std::string parts;
      // The comma goes before parts 1 to 5 but not part 0, since JSON allows no trailing one.
      for (int p = 0; p < 6; ++p)
        parts += std::string(p ? "," : "") + R"({"name": "part", "transform": {"position": [1, 2]},
                   "components": [)" +
                 mover + "]}";
      groups += std::string(g ? "," : "") + R"({"name": "group", "components": [)" + mover +
                R"(], "children": [)" + parts + "]}";
    }
    std::filesystem::create_directories(root + "/templates");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a database opens it.
    std::ofstream(root + "/templates/Fifty.json") << R"({"name": "Fifty", "id": "root", "components": [)"
                                                  << mover << R"(], "children": [)" << groups << "]}";
  }
  ~FiftyObjectContent() {
    // Passing an error code makes remove_all report file system errors there instead of throwing
    // from a destructor.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::string root;
};

void BM_CheckAllContent(benchmark::State& state) {
  eng::Debug::SetConsoleEnabled(false);
  size_t files = 0;
  for (auto _ : state) {
    auto result = eng::ContentCheck::Run(eng::ContentDatabase::DefaultRoot());
    files = result.files;
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel("every file under content/ (" + std::to_string(files) +
                 " files), loaded into a fresh database");
}
BENCHMARK(BM_CheckAllContent)->Unit(benchmark::kMicrosecond);

void BM_Load50ObjectTemplate(benchmark::State& state) {
  eng::Debug::SetConsoleEnabled(false);
  FiftyObjectContent content;
  for (auto _ : state) {
    // Built inside the loop so no pass reuses a template loaded by an earlier one; the database's
    // construction and destruction are therefore timed too.
    eng::ContentDatabase db(content.root);
    benchmark::DoNotOptimize(db.LoadTemplate("templates/Fifty.json"));
  }
  state.SetLabel("read, parse and build, fresh database each time");
}
BENCHMARK(BM_Load50ObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_Instantiate50ObjectTemplate(benchmark::State& state) {
  eng::Debug::SetConsoleEnabled(false);
  FiftyObjectContent content;
  eng::Engine engine;
  eng::ContentDatabase db(content.root);
  eng::GameObject* tmpl = db.LoadTemplate("templates/Fifty.json");
  if (!tmpl) {
    state.SkipWithError("the template did not load");
    return;
  }
  for (auto _ : state) {
    eng::GameObject* copy = eng::Instantiate(*tmpl);
    benchmark::DoNotOptimize(copy);
    // Cleanup runs with the clock stopped, yet on each pass, so copies are not left to pile up.
    state.PauseTiming();
    eng::Destroy(copy);
    engine.Frame();
    state.ResumeTiming();
  }
  state.SetLabel("Instantiate only (destroy and frame untimed)");
}
BENCHMARK(BM_Instantiate50ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
