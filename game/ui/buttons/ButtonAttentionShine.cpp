/*
 * Cues and stops only set a flag, which one coroutine polls.
 */
#include "game/ui/buttons/ButtonAttentionShine.h"

void ButtonAttentionShine::AttentionAnimation() {
  _shineActive = true;
  if (_shineRoutineStarted) return;
  _shineRoutineStarted = true;
  StartRoutine(ShineRoutine());
}

void ButtonAttentionShine::StopAnimation() {
  _shineActive = false;
  ButtonAttention::StopAnimation();
}

// The flag is read between waits, so the routine can outlive a stop by up to time + delay.
eng::Routine ButtonAttentionShine::ShineRoutine() {
  while (_shineActive) co_await eng::WaitSeconds(time + delay);
}
