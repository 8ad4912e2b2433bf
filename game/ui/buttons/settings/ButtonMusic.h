#pragma once
// The music switch of the settings screen: an on/off toggle whose caption reads the translation of
// onString or offString. It starts on the sound manager's music choice (showing it, changing
// nothing), and each click turns the music on or off there, which stores the choice. On, the
// background takes `_onColor` and the knob sits at `_knobOnX`; off, `_offColor` and `_knobOffX`.
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/ui/buttons/UIToggleButtonWithText.h"

class ButtonMusic : public UIToggleButtonWithText {
  ENG_TYPE(ButtonMusic, UIToggleButtonWithText)

  eng::Ref<eng::Graphic> _background;
  eng::Color _onColor = eng::Color::White();
  eng::Color _offColor = eng::Color{1, 1, 1, 0.5f};
  eng::Ref<eng::GameObject> _knob;
  float _knobOnX = 0;
  float _knobOffX = 0;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void SetVisualOn() override;
  void SetVisualOff() override;
  void OnAction() override;
  void OffAction() override;

 private:
  void ShowLook(bool on);
};
