/*
 * Saves the machine's speed on pause and writes it back on resume.
 */
#include "game/framework/pause/PauseableAnimator.h"

#include "engine/core/GameObject.h"

void PauseableAnimator::OnStart() {
  // Found before the base registers, because joining a paused layer calls HandlePause at once.
  if (!_animator) _animator = gameObject().GetComponent<eng::Animator>();
  Pauseable::OnStart();
}

void PauseableAnimator::HandlePause() {
  if (!_animator) return;
  _speedBeforePause = _animator->speed();
  _animator->SetSpeed(0);
}

void PauseableAnimator::HandleResume() {
  if (_animator) _animator->SetSpeed(_speedBeforePause);
}
