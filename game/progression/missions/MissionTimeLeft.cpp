/*
 * Writes the mission's remaining time into a label once a second. Enabling starts a routine that
 * updates first and waits afterwards, so the label does not show old text for its first second.
 */
#include "game/progression/missions/MissionTimeLeft.h"

#include "engine/platform/Localization.h"
#include "game/framework/utils/StringUtils.h"
#include "game/progression/missions/MissionData.h"

void MissionTimeLeft::OnEnable() {
  StartRoutine(Ticks());
}

eng::Routine MissionTimeLeft::Ticks() {
  while (true) {
    UpdateText();
    co_await eng::WaitSeconds(1);
  }
}

void MissionTimeLeft::UpdateText() {
  if (!text || !missions) return;
  // Translated on every update, so a language change shows at the next second.
  const eng::Localization* service = eng::Localization::TryCurrent();
  std::string base = service ? service->GetTranslation(translateId) : std::string();
  // Without a service or a translation the bare placeholder is used, so the replacement below
  // leaves just the time.
  if (base.empty()) base = "[VALUE]";
  text->SetText(Tarnwick::Utils::StringUtils::ReplaceAll(base, "[VALUE]", missions->GetTimeToExpire()));
}
