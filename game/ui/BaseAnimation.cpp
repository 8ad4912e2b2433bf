/*
 * Resolves an element's animation data: its own when set, otherwise the default from the UI
 * settings.
 */
#include "game/ui/BaseAnimation.h"

#include "game/ui/UI.h"
#include "game/ui/UISettings.h"

AnimationTimingData* BaseAnimation::GetTimingData() const {
  if (_timingData) return _timingData;
  UISettings* settings = UI::settings();
  // Null when the UI settings are absent or hold no default, so callers must check.
  return settings ? settings->defaultTimingData : nullptr;
}

AnimationEasingData* BaseAnimation::GetEasingData() const {
  if (_easingData) return _easingData;
  UISettings* settings = UI::settings();
  return settings ? settings->defaultEasingData : nullptr;
}

void BaseAnimation::SetEaseOnTween(eng::Tween& tween) const {
  if (AnimationEasingData* easing = GetEasingData()) easing->SetEaseOnTween(tween);
}
