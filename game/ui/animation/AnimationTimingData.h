#pragma once
// Timing of a UI motion: a fixed or random length and a wait before it.
#include "engine/core/Asset.h"

class AnimationTimingData : public eng::Asset {
  ENG_TYPE(AnimationTimingData, eng::Asset)

  float _time = 0;
  bool _randomTime = false;
  eng::Vec2 _randomTimeRange;  // (min, max) seconds
  float delay = 0;

  void Fields(eng::FieldVisitor& v) {
    v("_time", _time);
    v("_randomTime", _randomTime);
    v("_randomTimeRange", _randomTimeRange);
    v("delay", delay);
  }

  // With _randomTime a fresh draw in [min, max] on every read; else _time.
  float time() const;
  // One read of time() plus delay.
  float GetTimePlusDelay() const { return time() + delay; }
};
