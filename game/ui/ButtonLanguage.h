/*
 * A button that carries one language, English unless its data names another.
 */
#pragma once
// Picks one language.
#include "game/framework/LanguageManager.h"
#include "game/ui/UIButton.h"

class ButtonLanguage : public UIButton {
  ENG_TYPE(ButtonLanguage, UIButton)

  LanguageManager::Languages language = LanguageManager::Languages::English;

  // The base button's fields are visited first, then the language.
  void Fields(eng::FieldVisitor& v) {
    ButtonBase::Fields(v);
    v("language", language);
  }

  void ClickAction() override;
};
