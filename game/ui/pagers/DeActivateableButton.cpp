/*
 * Passes the section's active state on to a button, which is looked up on first use and then kept.
 */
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
  // The lookup repeats while the reference is empty, so a button added later is still found.
  if (!_button) _button.Reset(gameObject().GetComponent<ButtonBase>());
  return _button.Get();
}

void DeActivateableButton::ValidateContent(eng::ContentIssues& issues) {
  if (!_button && !gameObject().GetComponent<ButtonBase>())
    issues.Report("_button", "expected a button to switch: set _button or put one on this object");
}
