#include "game/ui/hud/PlayerHealthMainMenu.h"

#include "game/fighters/body/PushForce.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/progression/upgrades/UpgradeIntEndless.h"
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

long long PlayerHealthMainMenu::ShownLife(UpgradeTemplate& upgrade) {
  // A life upgrade counts in life points (the fighter starts a run with its value); the step number
  // alone would read "0 HP" for a fighter with full life.
  if (auto* life = dynamic_cast<UpgradeIntEndless*>(&upgrade)) return life->GetValue();
  return upgrade.CurrStep();
}

void PlayerHealthMainMenu::UpdateText() {
  if (!_upgrade) return;
  if (eng::Text* text = _textAttack.Get()) text->SetText(PlayerHealth::LifeText(ShownLife(*_upgrade)));
  if (eng::Image* bar = _barStrength.Get()) bar->SetFillAmount(1);
}
