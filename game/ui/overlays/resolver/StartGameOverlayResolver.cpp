#include "game/ui/overlays/resolver/StartGameOverlayResolver.h"

#include "engine/storage/Prefs.h"
#include "game/framework/StateController.h"
#include "game/online/InventoryManager.h"
#include "game/progression/rewards/RewardLadder.h"

void StartGameOverlayResolver::Fields(eng::FieldVisitor& v) {
  v("ladder", ladder);
}

void StartGameOverlayResolver::OnStart() {
  OverlayResolver::OnStart();
  Resolve();
  if (InventoryManager* inventory = InventoryManager::script()) {
    inventory->InventoryLoaded.Add(this, &StartGameOverlayResolver::InventoryLoaded);
    _listening = true;
  }
  eng::Prefs::SetInt(SESSIONS_KEY, eng::Prefs::GetInt(SESSIONS_KEY, 0) + 1);
}

void StartGameOverlayResolver::OnDestroy() {
  OverlayResolver::OnDestroy();
  if (!_listening) return;
  if (InventoryManager::HasInstance())
    if (InventoryManager* inventory = InventoryManager::script())
      inventory->InventoryLoaded.Remove(this, &StartGameOverlayResolver::InventoryLoaded);
}

void StartGameOverlayResolver::NothingToShow() {
  OverlayResolver::NothingToShow();
  if (StateController* states = StateController::script())
    states->ChangeState(StateController::UIState::MAIN_MENU, true, true);
}

int StartGameOverlayResolver::GetSessionNumber() {
  return eng::Prefs::GetInt(SESSIONS_KEY, 0);
}
