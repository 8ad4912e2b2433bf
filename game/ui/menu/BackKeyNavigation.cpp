/*
 * Makes the Escape key undo one thing per press, trying overlays, then states, then menu pages.
 * GoBack returns true at the first that applies and false when nothing is left to undo.
 */
#include "game/ui/menu/BackKeyNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/framework/StateController.h"
#include "game/ui/buttons/settings/ButtonSwitchMenu.h"
#include "game/ui/overlays/Overlay.h"
#include "game/ui/overlays/OverlayManager.h"

void BackKeyNavigation::OnUpdate() {
  if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) GoBack();
}

bool BackKeyNavigation::GoBack() {
  if (OverlayManager::HasInstance()) {
    std::vector<Overlay*> shown = OverlayManager::script()->VisibleOverlays();
    // The last visible overlay goes first; those before it wait for further presses.
    if (!shown.empty() && shown.back()) {
      shown.back()->Dismiss();
      return true;
    }
  }
  StateController* states = StateController::script();
  // Two entries are required, so the bottom state is not removed.
  if (states && states->Entries().size() >= 2) {
    states->RemoveState(states->Entries().back().state);
    return true;
  }
  // A tab page of the menu: back to the first page (the home page of the tabs).
  for (ButtonSwitchMenu* menu : eng::FindObjectsOfType<ButtonSwitchMenu>()) {
    // Menus that are inactive or already on page 0 are passed over.
    if (!menu->isActiveAndEnabled() || menu->GetCurrentState() == 0) continue;
    menu->ChangeState(0);
    return true;
  }
  return false;
}
