// Per-frame cost of the scene model: updates of many objects, and instantiating a template tree.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

// Measures whole engine frames over components whose update does nothing, so the cost seen is the
// engine's own. One benchmark runs frames over a fixed flat scene; the other copies a tree built
// in code, destroys the copy and runs a frame, all timed.
class Empty : public eng::Component {
  ENG_TYPE(Empty, eng::Component)
  float value = 0;
  void Fields(eng::FieldVisitor& v) { v("value", value); }
  void OnUpdate() override {}
};

void BM_FrameWith1000Updates(benchmark::State& state) {
  eng::Debug::SetConsoleEnabled(false);
  eng::Engine engine;
  for (int i = 0; i < 1000; ++i) engine.CreateObject("o")->AddComponent<Empty>();
  // One untimed frame first, keeping any first-frame work out of the measurement.
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.SetLabel("1,000 objects, one empty per-frame hook each");
}
BENCHMARK(BM_FrameWith1000Updates)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndDestroy50ObjectTemplate(benchmark::State& state) {
  eng::Debug::SetConsoleEnabled(false);
  eng::Engine engine;
  auto tmpl = eng::Engine::CreateDetached("enemy");
  tmpl->AddComponent<Empty>();
  // 49 children plus the root make 50 objects.
  for (int i = 0; i < 49; ++i) {
    auto child = eng::Engine::CreateDetached("part");
    child->AddComponent<Empty>();
    // The move gives up ownership, so the component must be added before this.
    tmpl->AdoptDetachedChild(std::move(child));
  }
  for (auto _ : state) {
    eng::GameObject* copy = eng::Instantiate(*tmpl);
    eng::Destroy(copy);
    engine.Frame();
  }
  state.SetLabel("instantiate + destroy + one frame");
}
BENCHMARK(BM_InstantiateAndDestroy50ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
