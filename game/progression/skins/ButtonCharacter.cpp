/*
 * Switches a picker tile between its selected and unselected look and reports selections to its
 * listeners.
 */
#include "game/progression/skins/ButtonCharacter.h"

#include "game/progression/skins/BrumloSkin.h"

void ButtonCharacter::OnCreate() {
  UIButton::OnCreate();
  if (auto* effect = scrollEffect.Get()) effect->SetActive(false);
}

void ButtonCharacter::SetBackgroundColor(eng::Color color) {
  // Remembered because Select may paint over it and Deselect has to restore it.
  _color = color;
  if (auto* image = background.Get()) image->SetColor(color);
}

void ButtonCharacter::Select() {
  _isSelected = true;
  if (auto* effect = scrollEffect.Get()) effect->SetActive(true);
  if (auto* image = background.Get(); image && skin) image->SetColor(skin->levelSelectorBackgroundColor);
  // Raised last, so handlers find the tile already marked and highlighted.
  WasSelected.Invoke(this);
}

void ButtonCharacter::Deselect() {
  _isSelected = false;
  if (auto* image = background.Get()) image->SetColor(_color);
  if (auto* effect = scrollEffect.Get()) effect->SetActive(false);
}
