#pragma once
// Tints a UI text with the button's activation (see DisabledColor).
#include "engine/ui/Text.h"
#include "game/ui/buttons/DisabledColor.h"

class DisabledText : public DisabledColor {
  ENG_TYPE(DisabledText, DisabledColor)

  eng::Ref<eng::Text> _colorTarget;

  void Fields(eng::FieldVisitor& v) {
    v("_colorTarget", _colorTarget);
    v("disableColor", disableColor);
  }

 protected:
  eng::Graphic* ColorTarget() const override { return _colorTarget.Get(); }
};
