/*
 * A click hands the button's language to the language manager and does nothing without one.
 */
#include "game/ui/buttons/settings/ButtonLanguage.h"

void ButtonLanguage::ClickAction() {
  if (LanguageManager* manager = LanguageManager::script()) manager->SetLanguageCode(language);
}
