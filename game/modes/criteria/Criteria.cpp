/*
 * Keeps a criterion's verdict, reports it through events and translates its description, falling
 * back to the raw term.
 */
#include "game/modes/criteria/Criteria.h"

#include "engine/platform/Localization.h"

std::string Criteria::TranslatedDescription() const {
  const eng::Localization* texts = eng::Localization::TryCurrent();
  std::string translated = texts ? texts->GetTranslation(descrition) : std::string();
  return translated.empty() ? descrition : translated;
}

std::string Criteria::GetDescription() const { return TranslatedDescription(); }

void Criteria::WasFulfilled() {
  // The flag is set before the event, since Criterias reads IsFulfilled inside its handler.
  fulfilled = true;
  Fulfilled(this);
}

void Criteria::DispatchFailed() {
  fulfilled = false;
  Failed(this);
}
