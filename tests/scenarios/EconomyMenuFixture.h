#pragma once
// The island scene fixture for the menu's economy pieces: screenshots under screenshots/economy/,
// the publisher layer and its analytics service started (so the design events of buttons and ads
// arrive), the menu scene opened up to its main menu, and helpers that read what is shown and what
// was tracked.
#include <string>

#include "game/framework/StateController.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/publisher/VindleManager.h"
#include "game/ui/overlays/Overlay.h"
#include "game/ui/overlays/OverlayManager.h"
#include "scenarios/IslandSceneFixture.h"

struct EconomyMenuFixture : IslandSceneFixture {
  EconomyMenuFixture() : IslandSceneFixture("economy") {
    settings.analyticsGameKey = "3f5c0d9e8b7a6c5d4e3f2a1b0c9d8e7f6a5b4c3d";
    settings.analyticsSecretKey = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
  }

  // The publisher layer, as the first scene brings it up for the whole run: it starts the
  // analytics service and loads a rewarded video about two seconds later.
  void StartPublisher() {
    if (!eng::FindObjectsOfType<VindleManager>().empty()) return;
    engine.CreateObject("Publisher")->AddComponent<VindleManager>();
    engine.RunSeconds(2.5f);
  }
  // The menu scene up to its main menu, the first session's screens closed as they come.
  void OpenMenu() {
    using UIState = StateController::UIState;
    StartPublisher();
    eng::Prefs::SetInt("overlayresolver_views_overlayunlockpowermove", 1);
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Menu"));
    for (int i = 0; i < 60 * 8 && !StateController::script()->IsState({UIState::MAIN_MENU}); ++i) {
      engine.Frame();
      if (OverlayManager::HasInstance())
        if (Overlay* shown = OverlayManager::script()->GetVisibleOverlayOfType<Overlay>()) shown->Close();
    }
    ASSERT_TRUE(StateController::script()->IsState({UIState::MAIN_MENU}));
    engine.RunSeconds(1);  // the menu's pieces slide in
  }
  // The language switched as the settings screen switches it.
  void InLanguage(bool chinese) {
    if (chinese)
      Chinese();
    else
      English();
    ASSERT_NE(LanguageManager::script(), nullptr);
    LanguageManager::script()->SetLanguageCode(chinese ? LanguageManager::Languages::Simplified_Chinese
                                                       : LanguageManager::Languages::English);
    engine.RunFrames(2);
  }
  static bool Shows(const std::string& path) {
    eng::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
  }
  // Design events of that name the analytics service received.
  int DesignEvents(const std::string& name) {
    engine.RunFrames(2);  // the service answers on later frames
    int n = 0;
    for (const auto& call : services.analytics.DeliveredCalls("design"))
      if (call.value("name", "") == name) ++n;
    return n;
  }
};
