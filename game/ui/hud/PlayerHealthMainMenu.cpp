#include "game/ui/hud/PlayerHealthMainMenu.h"

#include "game/fighters/body/PushForce.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/ui/hud/PlayerHealth.h"

void PlayerHealthMainMenu::OnStart() {
  if (_upgrade) _upgrade->Changed.Add(this, &PlayerHealthMainMenu::UpdateText);
  if (LanguageManager* manager = LanguageManager::script()) manager->RegisterCustomLocalization(this);
  UpdateText();
}

void PlayerHealthMainMenu::OnDestroy() {
  if (_upgrade) _upgrade->Changed.Remove(this, &PlayerHealthMainMenu::UpdateText);
  if (LanguageManager::HasInstance())
    if (LanguageManager* manager = LanguageManager::script()) manager->RemoveCustomLoclization(this);
}

void PlayerHealthMainMenu::UpdateText() {
  if (!_upgrade) return;
  if (eng::Text* text = _textAttack.Get()) text->SetText(PlayerHealth::LifeText(_upgrade->CurrStep()));
  if (eng::Image* bar = _barStrength.Get()) bar->SetFillAmount(1);
}
