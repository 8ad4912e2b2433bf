/*
 * Registers with the language manager for as long as the button lives, and redraws the caption
 * from _isOn on a toggle or a language change.
 */
#include "game/ui/buttons/UIToggleButtonWithText.h"

#include "engine/platform/Localization.h"
#include "game/framework/managers/LanguageManager.h"

void UIToggleButtonWithText::Fields(eng::FieldVisitor& v) {
  v("text", text);
  v("onString", onString);
  v("offString", offString);
}

void UIToggleButtonWithText::OnCreate() {
  if (LanguageManager* manager = LanguageManager::script()) manager->RegisterCustomLocalization(this);
  UIToggleButton::OnCreate();
}

void UIToggleButtonWithText::OnDestroy() {
  // The manager may already be gone when the button is destroyed, so its existence is checked
  // before it is fetched.
  if (LanguageManager::HasInstance())
    if (LanguageManager* manager = LanguageManager::script()) manager->RemoveCustomLoclization(this);
  UIToggleButton::OnDestroy();
}

void UIToggleButtonWithText::UpdateText() {
  eng::Text* caption = text.Get();
  if (!caption) return;
  const eng::Localization* service = eng::Localization::TryCurrent();
  const std::string& term = _isOn ? onString : offString;
  std::string translated = service ? service->GetTranslation(term) : std::string();
  // Without a localization service, or when the translation comes back empty, the term itself is
  // shown instead of a blank caption.
  caption->SetText(translated.empty() ? term : translated);
}
