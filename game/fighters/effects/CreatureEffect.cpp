/*
 * Runs the countdown and guards both transitions with _isActive.
 */
#include "game/fighters/effects/CreatureEffect.h"

void CreatureEffect::Apply() {
  _timeLeft = _duration;
  if (_isActive) return;
  _isActive = true;
  EffectApplied();
}

void CreatureEffect::UpdateWithPause() {
  if (!_isActive) return;
  _timeLeft -= deltaTime;
  if (_timeLeft <= 0) Done();
}

void CreatureEffect::Done() {
  if (!_isActive) return;
  // Cleared before EffectDone, so an override that calls Apply there starts a new run.
  _isActive = false;
  EffectDone();
}
