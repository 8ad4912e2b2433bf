#pragma once
// Something a fighter wears: `path` names, by child object names joined with ".", the object below
// the Equipment's object that it goes under (empty: the Equipment's object itself).
#include <string>

#include "engine/core/Component.h"

class EquipmentItem : public eng::Component {
  ENG_TYPE(EquipmentItem, eng::Component)

  std::string path;

  void Fields(eng::FieldVisitor& v) { v("path", path); }
};
