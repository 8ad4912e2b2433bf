#pragma once
// The window of one tween component inside an element's show or hide: the delay and the length of
// its own tween, derived from the element's timing.
//
// With t = the timing's time and d = its delay (a missing timing counts as t = d = 0):
//   GetDelay():         0 when instant; for a hide with the flip set, addedDelay + d + t * (1 - end);
//                       otherwise addedDelay + d + t * start.
//   GetAnimationTime(): 0 when instant; else t * (end - start).
// Every evaluation reads the timing's time again, so with a random timing the delay and the length
// are separate draws.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class AnimationTimingData;
class AnimationEasingData;

class AnimationInfo {
 public:
  AnimationInfo(AnimationTimingData* timingData, AnimationEasingData* easingData, eng::Vec2 timeRange,
                bool flipTimeRange, bool instant, bool isHideAnimation, float addedDelay);

  float GetDelay() const;
  float GetAnimationTime() const;
  bool IsInstant() const { return _instant; }
  bool IsHideAnimation() const { return _isHideAnimation; }
  AnimationTimingData* GetTimingData() const { return _timingData; }
  AnimationEasingData* GetEasingData() const { return _easingData; }

  // Gives the tween its start delay (GetDelay) and the easing record's ease (none: the tween keeps
  // its own). With `debug` it first logs "Setting up tween, delay is: " and a delay value.
  void SetupTween(eng::Tween& tween, bool debug) const;

 private:
  AnimationTimingData* _timingData;
  AnimationEasingData* _easingData;
  eng::Vec2 _timeRange;  // (start, end) fractions of the length
  bool _instant;
  float _addedDelay;
  bool _isHideAnimation;
  bool _flipTimeRange;
};
