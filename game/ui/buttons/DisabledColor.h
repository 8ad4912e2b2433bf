#pragma once
// Base of the add-ons that tint one graphic with the button's activation: the graphic's colour when
// the button is prepared is the enabled colour; `disableColor` shows while the button is disabled.
#include "engine/ui/Graphic.h"
#include "game/ui/buttons/ButtonComponent.h"

class DisabledColor : public ButtonComponent {
  ENG_TYPE(DisabledColor, ButtonComponent)

  eng::Color disableColor = eng::Color::White();

  void Prepare() override;
  void OnActivate() override;
  void OnDeactivate() override;
  eng::Color EnabledColor() const { return _enabledColor; }

 protected:
  // The tinted graphic, or nullptr when none is set.
  virtual eng::Graphic* ColorTarget() const { return nullptr; }
  eng::Color _enabledColor = eng::Color::White();
};
