#pragma once
// The session record: counts game starts in the local preference store under
// "session_" + id + "_session" (0 when absent). The rules add 1 at the start of every game scene.
#include <string>

#include "engine/core/Asset.h"

class GameData : public eng::Asset {
  ENG_TYPE(GameData, eng::Asset)

  static constexpr const char* SAVE_PREFIX = "session_";
  std::string id;
  void Fields(eng::FieldVisitor& v) { v("id", id); }

  int SessionId() const;
  void SetSessionId(int value);
  std::string GetSaveKey() const { return SAVE_PREFIX + id + "_session"; }
};
