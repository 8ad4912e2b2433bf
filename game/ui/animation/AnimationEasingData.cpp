/*
 * Hands a tween either the drawn curve or the named ease.
 */
#include "game/ui/animation/AnimationEasingData.h"

void AnimationEasingData::SetEaseOnTween(eng::Tween& tween) const {
  if (useAnimationCurve)
    tween.SetEase(animationCurve);
  else
    tween.SetEase(ease);
}
