/*
 * Keeps consent as an integer preference; a missing entry, or a value other than 1, reads as not
 * accepted.
 */
#include "game/online/privacy/PrivacySettings.h"

#include "engine/storage/Prefs.h"

bool PrivacySettings::HasAccepted() {
  return eng::Prefs::GetInt(ACCEPTED_KEY, 0) == 1;
}

void PrivacySettings::SetHasAccepted(bool accepted) {
  eng::Prefs::SetInt(ACCEPTED_KEY, accepted ? 1 : 0);
}
