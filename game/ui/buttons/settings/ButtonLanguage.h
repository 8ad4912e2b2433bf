/*
 * Declares a button that holds one language, English until the visited fields set another, and
 * passes it on when clicked.
 */
#pragma once
// Picks one language.
#include "game/framework/managers/LanguageManager.h"
#include "game/ui/buttons/UIButton.h"

class ButtonLanguage : public UIButton {
  ENG_TYPE(ButtonLanguage, UIButton)

  LanguageManager::Languages language = LanguageManager::Languages::English;

  void Fields(eng::FieldVisitor& v) {
    v("language", language);
  }

  void ClickAction() override;
};
