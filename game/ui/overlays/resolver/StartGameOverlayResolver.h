#pragma once
// The menu scene's resolver: walks when it starts and again when the backend inventory arrives (a
// prize needs it); with nothing (more) to show it switches the UI state to MAIN_MENU.
//
// In a scene with a logo interlude the first walk waits for the interlude's Done, so no screen
// covers the logo and the menu state follows it.
#include "engine/core/Ref.h"
#include "game/ui/overlays/resolver/OverlayResolver.h"

class Breaker;
class RewardLadder;

class StartGameOverlayResolver : public OverlayResolver {
  ENG_TYPE(StartGameOverlayResolver, OverlayResolver)

  // Held for the menu's authoring; not read.
  RewardLadder* ladder = nullptr;
  // The logo interlude to wait for; none finds the scene's IntroBreaker when starting.
  eng::Ref<Breaker> _logo;

  void Fields(eng::FieldVisitor& v);

  // Base start, Resolve(), listens to the inventory, then "overlayresolver_sessions" + 1.
  void OnStart() override;
  void OnDestroy() override;
  // Done, then MAIN_MENU (flushing the others).
  void NothingToShow() override;

  static int GetSessionNumber();

 private:
  void InventoryLoaded();
  void LogoDone();
  bool _listening = false;
  bool _waitingForLogo = false;
};
