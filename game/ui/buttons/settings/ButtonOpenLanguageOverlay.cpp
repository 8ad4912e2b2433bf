#include "game/ui/buttons/settings/ButtonOpenLanguageOverlay.h"

#include "game/framework/managers/LanguageManager.h"

void ButtonOpenLanguageOverlay::OnStart() {
  ButtonOpenOverlay::OnStart();
  if (LanguageManager* manager = LanguageManager::script()) {
    manager->LanguageChanged.Add(this, &ButtonOpenLanguageOverlay::ShowFlag);
    ShowFlag();
  }
}

void ButtonOpenLanguageOverlay::OnDestroy() {
  if (LanguageManager::HasInstance())
    if (LanguageManager* manager = LanguageManager::script())
      manager->LanguageChanged.Remove(this, &ButtonOpenLanguageOverlay::ShowFlag);
  ButtonOpenOverlay::OnDestroy();
}

void ButtonOpenLanguageOverlay::ShowFlag() {
  LanguageManager* manager = LanguageManager::script();
  if (!_image || !manager) return;
  VectorSprite* flag = manager->GetFlagSprite();
  _image->sprite = flag ? flag->path : "";
}
