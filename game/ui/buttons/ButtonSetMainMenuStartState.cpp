/*
 * Stores the index for a later menu first, then switches one already in the scene.
 */
#include "game/ui/buttons/ButtonSetMainMenuStartState.h"

#include "engine/core/Engine.h"
#include "game/ui/buttons/settings/ButtonSwitchMenu.h"

void ButtonSetMainMenuStartState::ClickAction() {
  ButtonSwitchMenu::SetStartIndex(index);
  if (ButtonSwitchMenu* menu = eng::FindObjectOfType<ButtonSwitchMenu>()) menu->ChangeState(index);
}
