// UI layout and hit-test time for a 300-element screen: a scrolled list of 60 rows, each a
// background image with an icon, a label, a value text and a button (5 graphics per row), in a
// vertical layout group with a size fitter, under a mask.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

struct Screen {
  eng::Engine engine;
  eng::InputSystem input{engine};
  eng::UiSystem ui{engine};
  int graphics = 0;

  eng::RectTransform* Rect(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 size) {
    auto* go = engine.CreateObject(name);
    go->transform().SetParent(&parent, false);
    auto* rt = go->AddComponent<eng::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  template <class G>
  G* Add(eng::RectTransform* rt) {
    ++graphics;
    return rt->gameObject().AddComponent<G>();
  }

  Screen() {
    eng::Debug::SetConsoleEnabled(false);
    input.SetScreen(1920, 1080, 96);
    engine.Frame();
    auto* canvas = engine.CreateObject("canvas")->AddComponent<eng::Canvas>();
    eng::Canvas::ForceUpdateCanvases();
    auto* view = Rect(canvas->transform(), "view", {0, 0}, {900, 1000});
    view->gameObject().AddComponent<eng::RectMask>();
    auto* scroll = view->gameObject().AddComponent<eng::ScrollRect>();
    auto* content = Rect(view->transform(), "content", {0, 0}, {0, 0});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->gameObject().AddComponent<eng::VerticalLayoutGroup>()->spacing = 8;
    content->gameObject().AddComponent<eng::ContentSizeFitter>()->verticalFit = eng::FitMode::PreferredSize;
    scroll->content = content;
    for (int i = 0; i < 60; ++i) {
      auto* row = Rect(content->transform(), "row", {}, {900, 120});
      Add<eng::Image>(row)->sprite = "row";
      Add<eng::Image>(Rect(row->transform(), "icon", {-380, 0}, {100, 100}))->sprite = "coin";
      Add<eng::Text>(Rect(row->transform(), "label", {-100, 20}, {400, 50}))
          ->SetText("Mission " + std::to_string(i));
      Add<eng::Text>(Rect(row->transform(), "value", {-100, -30}, {400, 40}))->SetText("[VALUE] 金币");
      Add<eng::Image>(Rect(row->transform(), "button", {330, 0}, {200, 90}))->sprite = "button";
    }
    engine.Frame();
  }
};

void BM_UiLayoutPass(benchmark::State& state) {
  Screen s;
  for (auto _ : state) eng::CanvasLayout::Run();
  state.counters["graphics"] = s.graphics;
}
BENCHMARK(BM_UiLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest(benchmark::State& state) {
  Screen s;
  for (auto _ : state) benchmark::DoNotOptimize(s.ui.events().RaycastAll({1290, 900}));
  state.counters["graphics"] = s.graphics;
}
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

void BM_UiDrawCommands(benchmark::State& state) {
  Screen s;
  for (auto _ : state) benchmark::DoNotOptimize(eng::UiSystem::BuildCommands());
  state.counters["graphics"] = s.graphics;
}
BENCHMARK(BM_UiDrawCommands)->Unit(benchmark::kMicrosecond);

// A frame of the UI screen above in a scene of 5,000 other objects, with `range(0)` fingers held
// down (the input takes at most InputState::MAX_TOUCHES of them, as a device does). The UI is
// walked from its canvases once per frame, so neither the fingers nor the scene's other objects
// add to the cost beyond that.
void BM_UiFrameWithHeldFingers(benchmark::State& state) {
  Screen s;
  for (int i = 0; i < 5000; ++i) s.engine.CreateObject("prop");
  for (int id = 1; id <= state.range(0); ++id)
    s.input.Push(eng::InputEvent::Finger(eng::InputEvent::Type::FingerDown, id,
                                         {static_cast<float>(id % 1900), static_cast<float>(id % 1000)}));
  s.engine.Frame();
  for (auto _ : state) s.engine.Frame();
  state.counters["fingers"] = static_cast<double>(s.input.state().touches().size());
}
BENCHMARK(BM_UiFrameWithHeldFingers)->Arg(1)->Arg(10)->Arg(5000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
