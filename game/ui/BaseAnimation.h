#pragma once
// Base of the animated elements: timing (falling back to the UI settings' default), start and end
// events and the animating flag.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/AnimationTimingData.h"

class BaseAnimation : public eng::Component {
  ENG_TYPE(BaseAnimation, eng::Component)

  eng::Event<> OnAnimationStart;  // a tweened transition began
  eng::Event<> OnAnimationEnd;    // a tweened transition completed
  bool isAnimating = false;

  void Fields(eng::FieldVisitor& v) { v("_timingData", _timingData); }

  void SetTimingData(AnimationTimingData* timing) { _timingData = timing; }
  // The element's timing, or the UI settings' defaultTimingData; nullptr when neither exists.
  AnimationTimingData* GetTimingData() const;

 protected:
  AnimationTimingData* _timingData = nullptr;
};
