/*
 * Resolves timing and easing at each call rather than storing the result, so a change of the
 * element's own data or of the loaded settings takes effect on the next read.
 */
#include "game/ui/animation/BaseAnimation.h"

#include "game/ui/UISettings.h"

AnimationTimingData* BaseAnimation::GetTimingData() const {
  return UISettings::OrDefault(_timingData, &UISettings::defaultTimingData);
}

AnimationEasingData* BaseAnimation::GetEasingData() const {
  return UISettings::OrDefault(_easingData, &UISettings::defaultEasingData);
}

void BaseAnimation::SetEaseOnTween(eng::Tween& tween) const {
  if (AnimationEasingData* easing = GetEasingData()) easing->SetEaseOnTween(tween);
}
