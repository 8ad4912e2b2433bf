#pragma once
// An on/off button: each click toggles it. A concrete button says how it looks on and off
// (SetVisualOn / SetVisualOff) and what turning on and off does (OnAction / OffAction). It starts
// on when `startOn`, showing its look without running either action.
#include "game/ui/buttons/UIButton.h"

class UIToggleButton : public UIButton {
  ENG_TYPE(UIToggleButton, UIButton)

  bool startOn = false;

  void Fields(eng::FieldVisitor& v) { v("startOn", startOn); }

  void ClickAction() override { Toggle(); }
  void OnStart() override;

  void Toggle();
  // Only when off / only when on.
  void TurnOn();
  void TurnOff();
  bool IsOn() const { return _isOn; }

  virtual void SetVisualOn() = 0;
  virtual void SetVisualOff() = 0;
  virtual void OnAction() = 0;
  virtual void OffAction() = 0;

 protected:
  bool _isOn = false;
};
