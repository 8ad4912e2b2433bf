/*
 * Passes a Play call on to whichever player is assigned.
 */
#include "game/ui/animation/TimedAnimation.h"

void TimedAnimation::Play() {
  if (targetAnimation) targetAnimation->Play();
}
