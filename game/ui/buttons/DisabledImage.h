#pragma once
// Tints a UI image with the button's activation (see DisabledColor).
#include "engine/ui/Image.h"
#include "game/ui/buttons/DisabledColor.h"

class DisabledImage : public DisabledColor {
  ENG_TYPE(DisabledImage, DisabledColor)

  eng::Ref<eng::Image> _colorTarget;

  void Fields(eng::FieldVisitor& v) {
    v("_colorTarget", _colorTarget);
    v("disableColor", disableColor);
  }

 protected:
  eng::Graphic* ColorTarget() const override { return _colorTarget.Get(); }
};
