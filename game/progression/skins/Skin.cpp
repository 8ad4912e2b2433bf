/*
 * Keeps a skin's collected, new and shown flags in the preference store under keys built from its
 * id.
 */
#include "game/progression/skins/Skin.h"

#include "engine/storage/Prefs.h"

bool Skin::Collect() {
  if (alwaysAvailable || IsCollected()) return false;
  // Both flags are stored before OnCollected, so its handlers read the skin as collected and new.
  SetIsNew(true);
  eng::Prefs::SetInt(_id, 1);
  OnCollected.Invoke();
  return true;
}

bool Skin::IsCollected() {
  return alwaysAvailable || eng::Prefs::GetInt(_id, 0) == 1;
}

bool Skin::IsNew() {
  return !alwaysAvailable && eng::Prefs::GetInt(_id + "_new", 0) == 1;
}

void Skin::SetIsNew(bool value) {
  if (alwaysAvailable) return;
  eng::Prefs::SetInt(_id + "_new", value ? 1 : 0);
  IsNewChange.Invoke();
}

bool Skin::WasShown() {
  return alwaysAvailable || eng::Prefs::GetInt(_id + "_shown", 0) == 1;
}

void Skin::SetWasShown(bool value) {
  if (!alwaysAvailable) eng::Prefs::SetInt(_id + "_shown", value ? 1 : 0);
}
