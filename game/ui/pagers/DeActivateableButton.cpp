#include "game/ui/pagers/DeActivateableButton.h"

#include "engine/core/GameObject.h"

void DeActivateableButton::DeActivate() {
  DeActivateableUIElement::DeActivate();
  if (ButtonBase* button = Button()) button->Disable();
}

void DeActivateableButton::Activate() {
  DeActivateableUIElement::Activate();
  if (ButtonBase* button = Button()) button->Enable();
}

ButtonBase* DeActivateableButton::Button() {
  if (!_button) _button.Reset(gameObject().GetComponent<ButtonBase>());
  return _button.Get();
}
