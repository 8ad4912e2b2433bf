#pragma once
// Punches the button's scale on every permitted click, first completing the tweens running on it.
#include "game/ui/buttons/ButtonComponent.h"

class ButtonPunchScaleOnClick : public ButtonComponent {
  ENG_TYPE(ButtonPunchScaleOnClick, ButtonComponent)

  eng::Vec3 scaleTo{0.1f, 0.1f, 0};
  float time = 0.2f;
  int vibrato = 2;
  float elasticity = 3;

  void Fields(eng::FieldVisitor& v) {
    v("scaleTo", scaleTo);
    v("time", time);
    v("vibrato", vibrato);
    v("elasticity", elasticity);
  }

  void ClickAllowed(ButtonBase* button) override;
};
