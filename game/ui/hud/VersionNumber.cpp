/*
 * Registers for language changes and fills the version into the translated line through Translate,
 * which OnStart also calls directly.
 */
#include "game/ui/hud/VersionNumber.h"

#include "engine/platform/Platform.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/framework/utils/StringUtils.h"

void VersionNumber::OnStart() {
  if (LanguageManager* manager = LanguageManager::script()) manager->RegisterCustomLocalization(this);
  Translate();
}

void VersionNumber::OnDestroy() {
  // Asked first so that script() is not called without a manager.
  if (LanguageManager::HasInstance())
    if (LanguageManager* manager = LanguageManager::script()) manager->RemoveCustomLoclization(this);
}

void VersionNumber::Translate() {
  using Tarnwick::Utils::StringUtils;
  std::string shown = StringUtils::TranslateOrMark(_translatedText);
  // The bare "TRANSLATE" marker is shown as it is.
  if (shown != "TRANSLATE") shown = StringUtils::ReplaceAll(shown, "[VALUE]", eng::Platform::appVersion());
  if (eng::Text* text = _text.Get()) text->SetText(shown);
}
