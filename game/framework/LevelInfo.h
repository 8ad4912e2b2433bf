#pragma once
// A scene named in content: "none" (the default) or an empty name names no scene.
#include <string>

#include "engine/core/Reflection.h"

struct LevelInfo {
  std::string name = "none";

  void Fields(eng::FieldVisitor& v) { v("name", name); }
  bool IsValidLevel() const { return !name.empty() && name != "none"; }
};
