/*
 * Copies the upgrade's value into the text through UpdateText, called once by OnStart and then by
 * the Changed event until OnDestroy unhooks it.
 */
#include "game/ui/hud/PlayerAttackMainMenu.h"

#include <string>

void PlayerAttackMainMenu::OnStart() {
  if (_upgrade) _upgrade->Changed.Add(this, &PlayerAttackMainMenu::UpdateText);
  UpdateText();
}

void PlayerAttackMainMenu::OnDestroy() {
  if (_upgrade) _upgrade->Changed.Remove(this, &PlayerAttackMainMenu::UpdateText);
}

void PlayerAttackMainMenu::UpdateText() {
  if (!_upgrade) return;
  if (eng::Text* text = _textAttack.Get()) text->SetText(std::to_string(_upgrade->GetValue()));
}
