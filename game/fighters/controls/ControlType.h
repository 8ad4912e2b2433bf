#pragma once
// One selectable control scheme: the id stored to remember the choice and the scheme's template.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/fighters/controls/Controls.h"

class ControlType : public eng::Asset {
  ENG_TYPE(ControlType, eng::Asset)

  std::string id = "unique_id";
  eng::Ref<Controls> controls;

  void Fields(eng::FieldVisitor& v) {
    v("id", id);
    v("controls", controls);
  }
};
