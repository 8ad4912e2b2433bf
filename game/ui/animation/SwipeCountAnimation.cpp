/*
 * Forwards a key-frame call to the sound held by handle.
 */
#include "game/ui/animation/SwipeCountAnimation.h"

void SwipeCountAnimation::PlaySound() {
  if (_sound) _sound->Play(false);
}
