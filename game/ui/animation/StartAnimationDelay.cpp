/*
 * Holds the player in a handle across the wait, since it may be destroyed before the delay has
 * passed.
 */
#include "game/ui/animation/StartAnimationDelay.h"

#include "engine/core/GameObject.h"

void StartAnimationDelay::OnStart() {
  _animation.Reset(GetComponent<eng::Animation>());
  if (_animation) StartRoutine(PlayAfterDelay(_delay));
}

eng::Routine StartAnimationDelay::PlayAfterDelay(float delay) {
  if (delay > 0) co_await eng::WaitSeconds(delay);
  if (_animation) _animation->Play();
}
