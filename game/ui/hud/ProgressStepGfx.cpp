/*
 * Switches a step's image between two colours; OnCreate must run before the first Passed, which
 * overwrites the colour that NotPassed later restores.
 */
#include "game/ui/hud/ProgressStepGfx.h"

void ProgressStepGfx::OnCreate() {
  if (image) _notPassedColor = image->color();
}

void ProgressStepGfx::Passed() {
  if (_wasPassed) return;
  _wasPassed = true;
  if (image) image->SetColor(passedColor);
  if (targetAnimation) targetAnimation->Play();
}

void ProgressStepGfx::NotPassed() {
  if (!_wasPassed) return;
  _wasPassed = false;
  if (image) image->SetColor(_notPassedColor);
}
