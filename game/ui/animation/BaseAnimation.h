#pragma once
// Base of the animated elements: timing and easing (each falling back to the UI settings' defaults),
// start and end events and the animating flag.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "game/ui/animation/AnimationEasingData.h"
#include "game/ui/animation/AnimationTimingData.h"

class BaseAnimation : public eng::Component {
  ENG_TYPE(BaseAnimation, eng::Component)

  eng::Event<> OnAnimationStart;  // a tweened transition began
  eng::Event<> OnAnimationEnd;    // a tweened transition completed
  bool isAnimating = false;

  void Fields(eng::FieldVisitor& v) {
    v("_timingData", _timingData);
    v("_easingData", _easingData);
  }

  void SetTimingData(AnimationTimingData* timing) { _timingData = timing; }
  void SetEasingData(AnimationEasingData* easing) { _easingData = easing; }
  // The element's timing, or the UI settings' defaultTimingData; nullptr when neither exists.
  AnimationTimingData* GetTimingData() const;
  // The element's easing, or the UI settings' defaultEasingData; nullptr when neither exists.
  AnimationEasingData* GetEasingData() const;
  // Applies GetEasingData() to the tween (nothing without one: the tween keeps its ease).
  void SetEaseOnTween(eng::Tween& tween) const;

 protected:
  AnimationTimingData* _timingData = nullptr;
  AnimationEasingData* _easingData = nullptr;
};
