#pragma once
// A button that can be tapped only while its section is the one in front: the section pager's
// DeActivate disables the button (its add-ons show it disabled), Activate enables it again. The
// button is `_button`, or when that is empty the one on this object. Until the pager first calls,
// the button keeps its own state. Content without a button to switch is refused.
#include "engine/assets/ContentValidation.h"
#include "engine/core/Ref.h"
#include "game/ui/buttons/ButtonBase.h"
#include "game/ui/pagers/DeActivateableUIElement.h"

class DeActivateableButton : public DeActivateableUIElement, public eng::ContentValidated {
  ENG_TYPE(DeActivateableButton, DeActivateableUIElement)

  eng::Ref<ButtonBase> _button;
  void Fields(eng::FieldVisitor& v) { v("_button", _button); }

  void DeActivate() override;
  void Activate() override;
  void ValidateContent(eng::ContentIssues& issues) override;

 private:
  ButtonBase* Button();
};
