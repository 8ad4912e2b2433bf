#pragma once
// An authoring aid: remembers whether its object was enabled while edited alone. No behaviour in
// the game.
#include "engine/core/Component.h"

class EditInIsolation : public eng::Component {
  ENG_TYPE(EditInIsolation, eng::Component)

  bool _wasEnabled = false;
  void Fields(eng::FieldVisitor& v) { v("_wasEnabled", _wasEnabled); }
};
