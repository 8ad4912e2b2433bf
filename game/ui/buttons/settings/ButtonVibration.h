#pragma once
// A haptic cue through the vibration manager: `allowedType` on a permitted click, `deniedType` on a
// refused one.
#include "engine/platform/Haptics.h"
#include "game/ui/buttons/ButtonComponent.h"

class ButtonVibration : public ButtonComponent {
  ENG_TYPE(ButtonVibration, ButtonComponent)

  eng::HapticType allowedType = eng::HapticType::Selection;
  eng::HapticType deniedType = eng::HapticType::Selection;

  void Fields(eng::FieldVisitor& v) {
    v("allowedType", allowedType);
    v("deniedType", deniedType);
  }

  void ClickAllowed(ButtonBase* button) override;
  void ClickDenied() override;
};
