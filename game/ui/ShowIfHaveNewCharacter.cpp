/*
 * Listens to both events of each skin in the collection while enabled, and asks the whole
 * collection again after either one.
 */
#include "game/ui/ShowIfHaveNewCharacter.h"

#include "game/progression/skins/Skin.h"

void ShowIfHaveNewCharacter::OnEnable() {
  OnDisable();
  if (skins) {
    for (Skin* skin : skins->GetAllSkins()) {
      if (!skin) continue;
      skin->OnCollected.Add(this, &ShowIfHaveNewCharacter::ShowOrHide);
      skin->IsNewChange.Add(this, &ShowIfHaveNewCharacter::ShowOrHide);
      // Remembers the skins actually subscribed to, so OnDisable undoes exactly these even if the
      // collection has changed since.
      _subscribed.emplace_back(skin);
    }
  }
  ShowOrHide();
}

void ShowIfHaveNewCharacter::OnDisable() {
  for (auto& ref : _subscribed) {
    // A skin destroyed in the meantime gives null here and is skipped.
    if (Skin* skin = ref.Get()) {
      skin->OnCollected.Remove(this, &ShowIfHaveNewCharacter::ShowOrHide);
      skin->IsNewChange.Remove(this, &ShowIfHaveNewCharacter::ShowOrHide);
    }
  }
  _subscribed.clear();
}

void ShowIfHaveNewCharacter::ShowOrHide() {
  if (eng::GameObject* shown = target.Get()) shown->SetActive(skins && skins->HasNewPart());
}
