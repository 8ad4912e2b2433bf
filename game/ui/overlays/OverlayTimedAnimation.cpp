/*
 * Runs the subclass's PlayAnimation between the start notice and a timed completion.
 */
#include "game/ui/overlays/OverlayTimedAnimation.h"

void OverlayTimedAnimation::Play() {
  AnimationStarted();
  PlayAnimation();
  // The timer is independent of the tween: delay 0.5 and animationTime 1 complete after 1.5
  // seconds.
  Invoke("AnimationComplete", delay + animationTime);
}
