/*
 * Picks the component to write once at creation, then writes the translated term on each enable
 * and on each call of Translate.
 */
#include "game/ui/LocalizedText.h"

#include "engine/platform/Localization.h"
#include "game/framework/managers/LanguageManager.h"

void LocalizedText::OnCreate() {
  if (!text) text = GetComponent<eng::Text>();
  // The world text is looked up only when no UI text was found; if both fields are set, Translate
  // writes both.
  if (!text && !worldText) worldText = GetComponent<eng::TextRenderer>();
  if (LanguageManager* manager = LanguageManager::script()) manager->RegisterCustomLocalization(this);
}

void LocalizedText::OnEnable() {
  Translate();
}

void LocalizedText::OnDestroy() {
  if (LanguageManager::HasInstance())
    if (LanguageManager* manager = LanguageManager::script()) manager->RemoveCustomLoclization(this);
}

void LocalizedText::Translate() {
  if (!text && !worldText) return;
  const eng::Localization* service = eng::Localization::TryCurrent();
  std::string translated = service ? service->GetTranslation(term) : std::string();
  // Without a localization service the string is empty too, so the term itself is shown then as
  // well.
  if (translated.empty()) translated = term;
  if (eng::Text* ui = text.Get()) ui->SetText(translated);
  if (eng::TextRenderer* world = worldText.Get()) world->text = translated;
}
