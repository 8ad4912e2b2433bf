/*
 * Passes Play on to the target animation, if one is set.
 */
#include "game/ui/TimedAnimation.h"

void TimedAnimation::Play() {
  if (targetAnimation) targetAnimation->Play();
}
