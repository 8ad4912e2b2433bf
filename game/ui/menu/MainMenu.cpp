/*
 * Waits for the logo's Done event and then switches the UI state, provided a state controller
 * exists. The subscription lasts from start to destruction, so the logo cannot call a destroyed
 * menu.
 */
#include "game/ui/menu/MainMenu.h"

#include "engine/core/Log.h"
#include "game/framework/StateController.h"

void MainMenu::OnStart() {
  if (Breaker* logo = _logo.Get())
    logo->Done.Add(this, &MainMenu::LogoDone);
  else
    eng::Debug::LogError("MainMenu on " + gameObject().name + ": set _logo to the logo interlude");
}

void MainMenu::OnDestroy() {
  if (Breaker* logo = _logo.Get()) logo->Done.Remove(this, &MainMenu::LogoDone);
}

void MainMenu::LogoDone() {
  if (StateController* states = StateController::script())
    states->ChangeState(StateController::UIState::MAIN_MENU, true, true);
}
