#pragma once
// A reference to an active scene object by name. The cache is one slot for the whole class: once it
// holds a live object every NameReference answers that object, whatever its own name.
#include <string>

#include "engine/core/GameObject.h"

struct NameReference {
  std::string name;
  void Fields(eng::FieldVisitor& v) { v("name", name); }

  // The cached object, or the active object named `name` (stored in the shared slot), or nullptr.
  eng::GameObject* Reference() const;
};
