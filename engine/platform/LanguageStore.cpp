#include "engine/platform/LanguageStore.h"

#include "engine/storage/Prefs.h"

namespace eng {

std::string PrefsLanguageStore::Load() {
  return Prefs::GetString(PREFS_KEY);
}

void PrefsLanguageStore::Save(const std::string& code) {
  Prefs::SetString(PREFS_KEY, code);  // a failed write is logged by the store; the choice holds this run
}

}  // namespace eng
