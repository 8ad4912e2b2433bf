#include "game/ui/BaseAnimation.h"

#include "game/ui/UI.h"
#include "game/ui/UISettings.h"

AnimationTimingData* BaseAnimation::GetTimingData() const {
  if (_timingData) return _timingData;
  UISettings* settings = UI::settings();
  return settings ? settings->defaultTimingData : nullptr;
}
