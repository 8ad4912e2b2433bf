#pragma once
// A curve of keyframes with tangents: clips' property tracks, sound fades and easing records use it.
// A plain record with authored fields, so content can hold one anywhere a field can be.
#include <vector>

#include "engine/core/Reflection.h"

namespace eng {

struct Keyframe {
  float time = 0;
  float value = 0;
  // Slopes (value per second) arriving at and leaving the key. An infinite slope holds the
  // previous key's value up to the next key (a step).
  float inTangent = 0;
  float outTangent = 0;

  void Fields(FieldVisitor& v) {
    v("time", time);
    v("value", value);
    v("inTangent", inTangent);
    v("outTangent", outTangent);
  }
};

struct AnimationCurve {
  // In time order (Sort() restores it after editing).
  std::vector<Keyframe> keys;

  void Fields(FieldVisitor& v) { v("keys", keys); }

  // Cubic Hermite between neighbouring keys; before the first key the first value, after the last
  // the last value (clamped). No keys give 0.
  float Evaluate(float t) const;
  bool empty() const { return keys.empty(); }
  // The time of the last key (0 without keys).
  float endTime() const { return keys.empty() ? 0.0f : keys.back().time; }
  void AddKey(float time, float value, float inTangent = 0, float outTangent = 0);
  void Sort();

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1) with flat ends: slow start and slow finish.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
};

}  // namespace eng
