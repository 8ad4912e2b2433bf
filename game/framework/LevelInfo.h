#pragma once
// A scene named in content. "none" (the default) or an empty name is no scene.
#include <string>

#include "engine/core/Reflection.h"

struct LevelInfo {
  static constexpr const char* NO_LEVEL = "none";
  std::string name = NO_LEVEL;

  void Fields(eng::FieldVisitor& v) { v("name", name); }
  bool IsValidLevel() const { return !name.empty() && name != NO_LEVEL; }
};
