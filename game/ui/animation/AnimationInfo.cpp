/*
 * Turns an element's timing and a fraction range into the delay and length of one tween.
 * SetupTween applies delay and ease only; the length is read separately through GetAnimationTime.
 */
#include "game/ui/animation/AnimationInfo.h"

#include <string>

#include "engine/core/Log.h"
#include "game/ui/animation/AnimationEasingData.h"
#include "game/ui/animation/AnimationTimingData.h"

AnimationInfo::AnimationInfo(AnimationTimingData* timingData, AnimationEasingData* easingData,
                             eng::Vec2 timeRange, bool flipTimeRange, bool instant, bool isHideAnimation,
                             float addedDelay)
    : _timingData(timingData),
      _easingData(easingData),
      _timeRange(timeRange),
      _instant(instant),
      _addedDelay(addedDelay),
      _isHideAnimation(isHideAnimation),
      _flipTimeRange(flipTimeRange) {}

float AnimationInfo::GetDelay() const {
  if (_instant) return 0;
  float t = _timingData ? _timingData->time() : 0.0f;
  float d = _timingData ? _timingData->delay : 0.0f;
  // Mirrors the window so that what came first in the show leaves last. With t = 2, d = 0.5, no
  // added delay and range (0, 0.25), the show waits 0.5 and the hide 0.5 + 2 * 0.75 = 2.
  if (_isHideAnimation && _flipTimeRange) return _addedDelay + d + t * (1 - _timeRange.y);
  return _addedDelay + d + t * _timeRange.x;
}

float AnimationInfo::GetAnimationTime() const {
  if (_instant) return 0;
  float t = _timingData ? _timingData->time() : 0.0f;
  return t * (_timeRange.y - _timeRange.x);
}

void AnimationInfo::SetupTween(eng::Tween& tween, bool debug) const {
  if (debug) eng::Debug::Log("Setting up tween, delay is: " + std::to_string(GetDelay()));
  tween.SetDelay(GetDelay());
  if (_easingData) _easingData->SetEaseOnTween(tween);
}
