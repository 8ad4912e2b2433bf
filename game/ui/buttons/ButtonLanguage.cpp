/*
 * Hands the configured language to the manager, or does nothing without one.
 */
#include "game/ui/buttons/ButtonLanguage.h"

void ButtonLanguage::ClickAction() {
  if (LanguageManager* manager = LanguageManager::script()) manager->SetLanguageCode(language);
}
