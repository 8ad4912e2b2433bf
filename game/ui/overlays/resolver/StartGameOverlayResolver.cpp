/*
 * Starts the walk through the start-up screens from two triggers, the end of the logo and the
 * arrival of the inventory, and counts sessions in the preferences. _waitingForLogo gates both:
 * while it is set an inventory arrival is dropped, since the logo's end resolves anyway.
 * _listening records that the inventory handler was added, so destruction only undoes what the
 * start did.
 */
#include "game/ui/overlays/resolver/StartGameOverlayResolver.h"

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/framework/StateController.h"
#include "game/online/InventoryManager.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/ui/menu/IntroBreaker.h"

void StartGameOverlayResolver::Fields(eng::FieldVisitor& v) {
  v("ladder", ladder);
  v("_logo", _logo);
}

void StartGameOverlayResolver::OnStart() {
  OverlayResolver::OnStart();
  if (!_logo) _logo.Reset(eng::FindObjectOfType<IntroBreaker>(true));
  if (Breaker* logo = _logo.Get()) {
    _waitingForLogo = true;
    logo->Done.Add(this, &StartGameOverlayResolver::LogoDone);
  } else {
    Resolve();
  }
  if (InventoryManager* inventory = InventoryManager::script()) {
    inventory->InventoryLoaded.Add(this, &StartGameOverlayResolver::InventoryLoaded);
    _listening = true;
  }
  // Counted last, so anything that asks for the session number during the Resolve() call above
  // still gets the old count, 0 on a first launch.
  eng::Prefs::SetInt(SESSIONS_KEY, eng::Prefs::GetInt(SESSIONS_KEY, 0) + 1);
}

void StartGameOverlayResolver::InventoryLoaded() {
  if (!_waitingForLogo) Resolve();
}

void StartGameOverlayResolver::LogoDone() {
  if (!_waitingForLogo) return;
  // Cleared before resolving, so later inventory arrivals can walk again and a repeated Done is
  // ignored.
  _waitingForLogo = false;
  if (Breaker* logo = _logo.Get()) logo->Done.Remove(this, &StartGameOverlayResolver::LogoDone);
  Resolve();
}

void StartGameOverlayResolver::OnDestroy() {
  OverlayResolver::OnDestroy();
  if (_waitingForLogo)
    if (Breaker* logo = _logo.Get()) logo->Done.Remove(this, &StartGameOverlayResolver::LogoDone);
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
