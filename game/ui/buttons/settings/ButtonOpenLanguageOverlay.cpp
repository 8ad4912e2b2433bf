/*
 * Draws the flag once on start and again whenever the language manager raises LanguageChanged. The
 * subscription lasts from OnStart to OnDestroy.
 */
#include "game/ui/buttons/settings/ButtonOpenLanguageOverlay.h"

#include "game/framework/managers/LanguageManager.h"
#include "game/ui/UIVectorImage.h"

void ButtonOpenLanguageOverlay::OnStart() {
  ButtonOpenOverlay::OnStart();
  if (LanguageManager* manager = LanguageManager::script()) {
    manager->LanguageChanged.Add(this, &ButtonOpenLanguageOverlay::ShowFlag);
    ShowFlag();
  }
}

void ButtonOpenLanguageOverlay::OnDestroy() {
  // HasInstance is asked first, so script() is not called during teardown when the manager is
  // already gone.
  if (LanguageManager::HasInstance())
    if (LanguageManager* manager = LanguageManager::script())
      manager->LanguageChanged.Remove(this, &ButtonOpenLanguageOverlay::ShowFlag);
  ButtonOpenOverlay::OnDestroy();
}

void ButtonOpenLanguageOverlay::ShowFlag() {
  LanguageManager* manager = LanguageManager::script();
  if (!_image || !manager) return;
  // The flags are vector pictures: an image with a UIVectorImage beside it shows them through it.
  VectorSprite* flag = manager->GetFlagSprite();
  // A language without a flag sprite passes an empty path.
  ShowPicture(*_image, flag ? flag->path : "");
}
