// The cost of the economy's screens: opening and closing a cached pop-up on top of N visible ones
// (every open re-sorts the whole stack), and one coin change followed by N amount texts (each text
// reads the encrypted store again, as every reader of a persistent amount does).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "TempStores.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/economy/CountedObjectText.h"
#include "game/economy/Currency.h"
#include "game/ui/overlays/OverlayManager.h"

namespace {

// A screen template with a root canvas and four child canvases.
std::unique_ptr<eng::GameObject> ScreenTemplate(const std::string& name) {
  std::unique_ptr<eng::GameObject> root = eng::Engine::CreateDetached(name);
  auto* overlay = root->AddComponent<Overlay>();
  overlay->canvasForSorting = root->AddComponent<eng::Canvas>();
  for (int i = 0; i < 4; ++i) {
    std::unique_ptr<eng::GameObject> child = eng::Engine::CreateDetached("Canvas" + std::to_string(i));
    child->AddComponent<eng::Canvas>()->sortingOrder = i + 1;
    root->AdoptDetachedChild(std::move(child));
  }
  return root;
}

void BM_OpenAndCloseCachedOverlayOverVisible(benchmark::State& state) {
  bench::TempStores dir;
  if (!dir.Ready()) return state.SkipWithError("the preference stores did not open");
  eng::Engine engine;
  OverlayManager* manager = OverlayManager::script();
  std::vector<std::unique_ptr<eng::GameObject>> templates;
  for (int64_t i = 0; i < state.range(0); ++i) {
    templates.push_back(ScreenTemplate("OverlayBelow" + std::to_string(i)));
    manager->AddOverlay(manager->CreateInstance(templates.back()->GetComponent<Overlay>()));
  }
  templates.push_back(ScreenTemplate("OverlayTop"));
  Overlay* top = templates.back()->GetComponent<Overlay>();
  for (auto _ : state) {
    Overlay* screen = manager->AddOverlay(manager->GetCached(top));
    screen->Close();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OpenAndCloseCachedOverlayOverVisible)->Arg(0)->Arg(4)->Arg(16);

void BM_CoinChangeWithAmountTexts(benchmark::State& state) {
  bench::TempStores dir;
  if (!dir.Ready()) return state.SkipWithError("the preference stores did not open");
  eng::Engine engine;
  Currency coins;
  coins.saveId = "coins";
  for (int64_t i = 0; i < state.range(0); ++i) {
    eng::GameObject* go = engine.CreateObject("coins text");
    go->SetActive(false);
    auto* display = go->AddComponent<CountedObjectText>();
    display->countedObject = &coins;
    display->text = go->AddComponent<eng::Text>();
    go->SetActive(true);
  }
  int amount = 0;
  for (auto _ : state) coins.SetAmount(++amount % 1000);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CoinChangeWithAmountTexts)->Arg(0)->Arg(1)->Arg(10);

}  // namespace

BENCHMARK_MAIN();
