/*
 * Changes state in Toggle alone after the start; TurnOn and TurnOff reach it when the state
 * differs, so repeating them runs no action twice.
 */
#include "game/ui/buttons/UIToggleButton.h"

void UIToggleButton::OnStart() {
  if (startOn) _isOn = true;
  if (_isOn)
    SetVisualOn();
  else
    SetVisualOff();
}

void UIToggleButton::Toggle() {
  if (_isOn) {
    _isOn = false;
    SetVisualOff();
    OffAction();
  } else {
    _isOn = true;
    SetVisualOn();
    OnAction();
  }
}

void UIToggleButton::TurnOn() {
  if (!_isOn) Toggle();
}

void UIToggleButton::TurnOff() {
  if (_isOn) Toggle();
}
