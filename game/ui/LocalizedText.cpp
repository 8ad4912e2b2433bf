#include "game/ui/LocalizedText.h"

#include "engine/platform/Localization.h"
#include "game/framework/managers/LanguageManager.h"

void LocalizedText::OnCreate() {
  if (!text) text = GetComponent<eng::Text>();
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
  if (!text) return;
  const eng::Localization* service = eng::Localization::TryCurrent();
  std::string translated = service ? service->GetTranslation(term) : std::string();
  text->SetText(translated.empty() ? term : translated);
}
