/*
 * A click forwards the tab's id to the menu, which ignores the page already shown. The sign-in is
 * optional: without a backend manager the page still changes.
 */
#include "game/ui/buttons/settings/ButtonSwitchHeader.h"

#include "game/online/BackendManager.h"
#include "game/ui/buttons/settings/ButtonSwitchMenu.h"

void ButtonSwitchHeader::Fields(eng::FieldVisitor& v) {
  v("_menu", _menu);
  v("id", id);
}

void ButtonSwitchHeader::ClickAction() {
  if (id == RANKING_PAGE && BackendManager::HasInstance())
    if (BackendManager* backend = BackendManager::script()) backend->AnonymousSignIn();
  if (ButtonSwitchMenu* menu = _menu.Get()) menu->ChangeState(id);
}
