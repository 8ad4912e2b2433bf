/*
 * Wires the tiles to one handler that keeps a single tile selected and passes its skin to the
 * collection.
 */
#include "game/progression/skins/CharacterSelectorOverlay.h"

#include "engine/core/GameObject.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/skins/SkinCollection.h"

void CharacterSelectorOverlay::OnStart() {
  Overlay::OnStart();
  BrumloSkin* active = _skins ? dynamic_cast<BrumloSkin*>(_skins->ActiveSkin()) : nullptr;
  for (size_t i = 0; i < buttons.size(); ++i) {
    ButtonCharacter* button = buttons[i].Get();
    if (!button) continue;
    // Subscribed before the Select below, so the initial selection also reaches OnWasSelect and is
    // recorded as the old one.
    button->WasSelected.Add(this, &CharacterSelectorOverlay::OnWasSelect);
    const size_t column = i % COLUMNS;
    const size_t row = i / COLUMNS;
    // Has to come before Select, whose picker colour it would otherwise cover. Tile 6 is row 1,
    // column 2: the sum 3 is odd, so it gets _color1.
    button->SetBackgroundColor((row + column) % 2 == 1 ? _color1 : _color2);
    if (active && button->skin == active) button->Select();
  }
}

void CharacterSelectorOverlay::OnDestroy() {
  Overlay::OnDestroy();
  for (auto& b : buttons)
    if (ButtonCharacter* button = b.Get())
      button->WasSelected.Remove(this, &CharacterSelectorOverlay::OnWasSelect);
}

void CharacterSelectorOverlay::OnWasSelect(ButtonCharacter* button) {
  if (button && button == _oldSelected.Get()) {
    Dismiss();
    return;
  }
  OnCharacterSelected.Invoke();
  if (_skins && button && button->skin) _skins->SetActiveSkin(button->skin);
  // On the first selection there is no old tile to deselect.
  if (ButtonCharacter* old = _oldSelected.Get()) old->Deselect();
  _oldSelected.Reset(button);
}
