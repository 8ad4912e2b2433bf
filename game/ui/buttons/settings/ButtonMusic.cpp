/*
 * Ties the toggle to the sound manager's music setting. The start value is read from the manager,
 * the action hooks write to it, and the two visual hooks add the background colour and knob
 * position to what the base shows.
 */
#include "game/ui/buttons/settings/ButtonMusic.h"

#include "engine/core/Transform.h"
#include "game/sound/SoundManager.h"

void ButtonMusic::Fields(eng::FieldVisitor& v) {
  v("_background", _background);
  v("_onColor", _onColor);
  v("_offColor", _offColor);
  v("_knob", _knob);
  v("_knobOnX", _knobOnX);
  v("_knobOffX", _knobOffX);
}

void ButtonMusic::OnStart() {
  // Has to come before the base start, so that it finds the manager's choice already in startOn.
  startOn = SoundManager::script()->GetIsMusicOn();
  UIToggleButtonWithText::OnStart();
}

void ButtonMusic::SetVisualOn() {
  UIToggleButtonWithText::SetVisualOn();
  ShowLook(true);
}

void ButtonMusic::SetVisualOff() {
  UIToggleButtonWithText::SetVisualOff();
  ShowLook(false);
}

void ButtonMusic::OnAction() {
  SoundManager::script()->SetMusicOn(true);
}

void ButtonMusic::OffAction() {
  SoundManager::script()->SetMusicOn(false);
}

void ButtonMusic::ShowLook(bool on) {
  if (eng::Graphic* background = _background.Get()) background->SetColor(on ? _onColor : _offColor);
  if (eng::GameObject* knob = _knob.Get()) {
    eng::Vec3 at = knob->transform().localPosition();
    // Only x changes; the knob keeps its y and z.
    at.x = on ? _knobOnX : _knobOffX;
    knob->transform().SetLocalPosition(at);
  }
}
