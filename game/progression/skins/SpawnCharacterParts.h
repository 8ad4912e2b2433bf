#pragma once
// Fixed decorations of a menu figure: when created, a copy of each template (empty entries
// skipped), in list order, becomes this object's child keeping its local layout.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class SpawnCharacterParts : public eng::Component {
  ENG_TYPE(SpawnCharacterParts, eng::Component)

  std::vector<eng::GameObject*> _items;
  void Fields(eng::FieldVisitor& v) { v("_items", _items); }

  void OnCreate() override;
};
