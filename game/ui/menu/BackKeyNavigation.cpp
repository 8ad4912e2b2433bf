#include "game/ui/menu/BackKeyNavigation.h"

#include "engine/input/Input.h"
#include "game/framework/StateController.h"
#include "game/ui/overlays/Overlay.h"
#include "game/ui/overlays/OverlayManager.h"

void BackKeyNavigation::OnUpdate() {
  if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) GoBack();
}

bool BackKeyNavigation::GoBack() {
  if (OverlayManager::HasInstance()) {
    std::vector<Overlay*> shown = OverlayManager::script()->VisibleOverlays();
    if (!shown.empty() && shown.back()) {
      shown.back()->Dismiss();
      return true;
    }
  }
  StateController* states = StateController::script();
  if (!states || states->Entries().size() < 2) return false;
  states->RemoveState(states->Entries().back().state);
  return true;
}
