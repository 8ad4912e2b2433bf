// Cost of UI motion: a frame of a 100-element panel (each element with a scale, a fade and a slide)
// that a controller shows and hides in turn, staggered; and a repeated toast request merged into
// the live toast (what every denied click costs).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Resources.h"
#include "game/ui/notifications/BasicToast.h"
#include "game/ui/notifications/ToastManager.h"
#include "game/ui/UI.h"
#include "game/ui/animation/UIAnimationController.h"
#include "game/ui/animation/UIFadeAnimation.h"
#include "game/ui/animation/UIScaleAnimation.h"
#include "game/ui/UISettings.h"
#include "game/ui/animation/UISlideAnimation.h"

namespace {

// Settings and templates in memory.
class BenchResources : public IResourceSource {
 public:
  // Fills the settings before installing itself as the source, so a lookup finds them complete.
  // The settings point at this object's own timing and easing, which makes its lifetime the limit
  // for whoever uses them.
  BenchResources() {
    timing._time = 0.3f;
    easing.ease = eng::Ease::OutQuad;
    settings.defaultTimingData = settings.defaultHideTimingData = &timing;
    settings.defaultEasingData = settings.defaultHideEasingData = &easing;
    Resources::SetSource(this);
    UI::SetSettings(nullptr);
  }
  ~BenchResources() override {
    // Cleared before the source goes, because the settings handed out by LoadAsset are a member of
    // this object and would dangle.
    UI::SetSettings(nullptr);
    Resources::SetSource(nullptr);
  }
  const eng::GameObject* FindTemplate(const std::string& name) override {
    // The template stays owned here. It is null until a benchmark fills it, as in the panel
    // benchmark, which needs no toasts.
    return name == "ToastManager" ? toastManager.get() : nullptr;
  }
  eng::Object* LoadAsset(const std::string& path) override {
    return path == "UISettings" ? &settings : nullptr;
  }
  UISettings settings;
  AnimationTimingData timing;
  AnimationEasingData easing;
  std::unique_ptr<eng::GameObject> toastManager;
  std::unique_ptr<eng::GameObject> basicToast;
};

void BM_StaggeredPanelFrame(benchmark::State& state) {
  eng::Debug::SetConsoleEnabled(false);
  // Declared before the engine so that it is destroyed after it: scene objects may use the
  // settings and templates until the engine is gone.
  BenchResources resources;
  eng::Engine engine;
  auto* panel = engine.CreateObject("panel");
  auto* controller = panel->AddComponent<UIAnimationController>();
  controller->showOnStart = false;
  // Over 100 elements this spreads the starts across about 0.3 s, so neighbouring elements are at
  // different points of their motion in the same frame.
  controller->staggerTime = 0.003f;
  for (int i = 0; i < 100; ++i) {
    auto* go = engine.CreateObject("element");
    go->transform().SetParent(&panel->transform());
    // Inactive while components are added and set up, so that they are first enabled together,
    // with their siblings present and the offset and flags already in place.
    go->SetActive(false);
    go->AddComponent<eng::RectTransform>()->SetAnchoredPosition({0, static_cast<float>(i * 10)});
    go->AddComponent<eng::Image>();
    go->AddComponent<UIScaleAnimation>();
    go->AddComponent<UIFadeAnimation>();
    go->AddComponent<UISlideAnimation>()->hideOffset = {-400, 0};
    auto* element = go->AddComponent<UIShowHideAnimation>();
    element->setInactiveOnHide = false;
    go->SetActive(true);
    controller->uiAnimations.emplace_back(element);
  }
  engine.Frame();
  int frame = 0;
  bool shown = true;
  for (auto _ : state) {
    // The test is true at frame 0, and `shown` starts true, so the first measured frame hides the
    // panel, frame 40 shows it and frame 80 hides it again. The toggles are part of the measured
    // time.
    if (frame++ % 40 == 0) {
      shown = !shown;
      if (shown)
        controller->Show(false);
      else
        controller->Hide(false);
    }
    engine.Frame();
  }
  state.SetLabel("100 elements, 3 tweens each, toggled every 40 frames");
}
BENCHMARK(BM_StaggeredPanelFrame);

void BM_RepeatedToastRequest(benchmark::State& state) {
  eng::Debug::SetConsoleEnabled(false);
  BenchResources resources;
  eng::Engine engine;
  resources.basicToast = eng::Engine::CreateDetached("BasicToast");
  auto* toast = resources.basicToast->AddComponent<BasicToast>();
  auto container = eng::Engine::CreateDetached("Container");
  // These pointers are taken before the move below, which leaves `container` empty; the object
  // itself only changes owner, so they stay valid.
  toast->_container = container->AddComponent<eng::RectTransform>();
  toast->text = container->AddComponent<eng::Text>();
  resources.basicToast->AdoptDetachedChild(std::move(container));
  resources.toastManager = eng::Engine::CreateDetached("ToastManager");
  auto* templ = resources.toastManager->AddComponent<ToastManager>();
  templ->logging = Manager::Logging::None;
  templ->basicToast = resources.basicToast.get();
  // Must follow the setup above: until `toastManager` is filled, FindTemplate answers null for
  // this name.
  ToastManager* manager = ToastManager::script();
  // Puts a toast on screen before timing starts, so that the first measured request already has a
  // live one to merge into.
  manager->ShowToast("Not enough coins");
  engine.Frame();
  for (auto _ : state) {
    benchmark::DoNotOptimize(manager->ShowToast("Not enough coins for this upgrade"));
    engine.Frame();  // the dropped copy is swept
  }
  state.SetLabel("request merged into the live toast, plus one frame");
}
BENCHMARK(BM_RepeatedToastRequest);

}  // namespace

BENCHMARK_MAIN();
