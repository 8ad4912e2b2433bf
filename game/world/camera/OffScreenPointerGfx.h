#pragma once
// One pointer of OffScreenPointers: `pointerContainer` is the part turned to face the target.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class OffScreenPointerGfx : public eng::Component {
  ENG_TYPE(OffScreenPointerGfx, eng::Component)

  eng::Ref<eng::GameObject> pointerContainer;

  void Fields(eng::FieldVisitor& v) { v("pointerContainer", pointerContainer); }
};
