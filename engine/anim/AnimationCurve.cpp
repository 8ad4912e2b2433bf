/*
 * Evaluates keyframe curves and builds them. Evaluation finds its segment by binary search, so it
 * relies on the keys being in time order. AddKey and both builders sort before they return; code
 * that edits the keys directly has to call Sort itself.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace eng {

float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float time, const Keyframe& k) { return time < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  // An infinite slope on either side makes the segment a step: a's value holds until t reaches b's
  // time.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  float s = (t - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Slopes are per second while s runs from 0 to 1, hence the factor span. Flat keys (0, 0) and
  // (2, 10) at t = 1 give s = 0.5, h01 = 0.5 and the value 5.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void AnimationCurve::AddKey(float time, float value, float inTangent, float outTangent) {
  keys.push_back({time, value, inTangent, outTangent});
  Sort();
}

void AnimationCurve::Sort() {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  AnimationCurve c;
  c.keys = {{t0, v0, slope, slope}, {t1, v1, slope, slope}};
  c.Sort();
  return c;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  AnimationCurve c;
  c.keys = {{t0, v0, 0, 0}, {t1, v1, 0, 0}};
  c.Sort();
  return c;
}

}  // namespace eng
