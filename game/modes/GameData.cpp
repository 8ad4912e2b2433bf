/*
 * Goes to the preference store on each call and caches nothing.
 */
#include "game/modes/GameData.h"

#include "engine/storage/Prefs.h"

int GameData::SessionId() const {
  return eng::Prefs::GetInt(GetSaveKey(), 0);
}

void GameData::SetSessionId(int value) {
  eng::Prefs::SetInt(GetSaveKey(), value);
}
