/*
 * Writes a day number into a translated label. The icon is registered with the language manager
 * from creation to destruction, and TranslateText stores the day so that a later Translate can
 * rebuild the label without being given it again.
 */
#include "game/progression/rewards/RewardIconRetention.h"

#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/framework/utils/StringUtils.h"

void RewardIconRetention::Fields(eng::FieldVisitor& v) {
  v("dayText", dayText);
  v("_day", _day);
}

void RewardIconRetention::OnCreate() {
  if (LanguageManager* manager = LanguageManager::script()) manager->RegisterCustomLocalization(this);
}

void RewardIconRetention::OnDestroy() {
  // The manager may be gone before this icon is destroyed, so its presence is tested first.
  if (LanguageManager::HasInstance()) LanguageManager::script()->RemoveCustomLoclization(this);
}

void RewardIconRetention::TranslateText(int retentionDay) {
  _day = retentionDay;
  Translate();
}

void RewardIconRetention::Translate() {
  if (!dayText) return;
  const eng::Localization* localization = eng::Localization::TryCurrent();
  // With no localization the term is empty, and so is the label.
  const std::string term = localization ? localization->GetTranslation(DAY_TERM) : std::string();
  dayText->SetText(Tarnwick::Utils::StringUtils::ReplaceAll(term, "[VALUE]", std::to_string(_day)));
}
